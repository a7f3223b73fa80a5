#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace velmora::test {

/// A real HTTP server on a free loopback port, for tests that write their own routes. Handlers run on its threads.
/// Add every route before the first call of `Url`, which starts it.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSignedTls };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    httplib::Server* operator->() { return _server.get(); }
    std::string Url(const std::string& path);

    /// For a handler: blocks until `flag` is set or the server is being destroyed.
    void HoldUntil(const std::atomic<bool>& flag) const;

private:
    Security _security;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace velmora::test
