/*
 * Serves HTTP or HTTPS on the loopback address from a thread of its own. The first call of Url
 * binds a port and starts that thread; the destructor stops the server and joins it.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace velmora::test {
namespace {

constexpr const char* Host = "127.0.0.1";

/// The certificate is in date and names the right host: only its signer is unknown.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // Issuer and subject are the same name, and the key below signs its own certificate, which
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

LoopbackServer::LoopbackServer(Security security)
    : _security(security),
      _server(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
    // Stopping waits for idle connections to time out.
    _server->set_keep_alive_timeout(1);
    _server->set_tcp_nodelay(true);
}

LoopbackServer::~LoopbackServer() {
    // Set before stopping, so that handlers blocked in HoldUntil return; otherwise the join would
    // wait for them.
    _stopping = true;
    _server->stop();
    if (_thread.joinable())
        _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) {
    // A joinable thread marks the server as started, so later calls reuse the port.
    if (!_thread.joinable()) {
        _port = _server->bind_to_any_port(Host);
        if (_port <= 0)
            throw std::runtime_error("The loopback server cannot listen");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // The address is given out once the server runs, so the destructor's stop() meets a
        // running server.
        while (!_server->is_running())
            std::this_thread::yield();
    }
    return fmt::format("{}://{}:{}{}", _security == Security::Plain ? "http" : "https", Host, _port, path);
}

void LoopbackServer::HoldUntil(const std::atomic<bool>& flag) const {
    while (!flag && !_stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace velmora::test
