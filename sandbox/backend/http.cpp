#include "http.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <thread>

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::sandbox {
namespace {

constexpr size_t MaxBodyBytes = 32 << 20;

std::string ValueOf(const std::map<std::string, std::string>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

/// Splits before decoding, so that an encoded "/" stays inside its segment.
std::vector<std::string> SegmentsOf(const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    std::vector<std::string> segments;
    for (size_t start = 1; start < path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        segments.push_back(httplib::detail::decode_url(path.substr(start, end - start), false));
        start = end + 1;
    }
    return segments;
}

Request Translate(const httplib::Request& from) {
    Request request{from.method, from.target, SegmentsOf(from.target), {from.params.begin(), from.params.end()}};
    for (const auto& [name, value] : from.headers) {
        std::string lowered = name;
        for (char& c : lowered)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        request.Headers.emplace(lowered, value);
    }
    request.Body = from.body;
    for (const auto& [field, file] : from.files)
        request.Files[field] = {file.filename, file.content_type, file.content};
    return request;
}

class Connection final : public httplib::Stream {
public:
    explicit Connection(int socket) : _socket(socket) {
        const int on = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    ~Connection() override {
        HangUp();
        if (Worker.joinable())
            Worker.join();
        close(_socket);
    }

    void HangUp() const { shutdown(_socket, SHUT_RDWR); }

    ssize_t read(char* data, size_t size) override {
        if (_unread.empty()) {
            const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0)
                return -1;
            _unread = {_buffer.data(), static_cast<size_t>(received)};
        }
        const size_t count = _unread.copy(data, size);
        _unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* data, size_t size) override { return send(_socket, data, size, MSG_NOSIGNAL); }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

    std::thread Worker;
    std::atomic<bool> Finished = false;

private:
    int _socket;
    std::array<char, 16384> _buffer;
    std::string_view _unread;
};

thread_local Connection* currentConnection = nullptr;

void Send(Response response, httplib::Response& to) {
    to.status = response.Status;
    if (response.Stream) {
        to.set_header("Cache-Control", "no-store");
        to.set_chunked_content_provider(
            response.ContentType, [stream = std::move(response.Stream)](size_t, httplib::DataSink& sink) {
                bool open = true;
                stream([&](std::string_view data) { return open = open && sink.write(data.data(), data.size()); });
                if (open)
                    sink.done();
                return open;
            });
        return;
    }
    if (response.Delivered == Response::Delivery::Dropped)
        currentConnection->HangUp();
    const bool cut = response.Delivered == Response::Delivery::Cut;
    const size_t promised = cut ? response.Body.size() + 1 : response.Body.size();
    if (promised == 0)
        return;
    // A provider, because the library would spend its time compressing a plain body.
    to.set_content_provider(
        promised, response.ContentType,
        [body = std::move(response.Body), cut](size_t offset, size_t length, httplib::DataSink& sink) {
            if (offset > body.size())
                return false;
            const size_t count = std::min(length, body.size() - offset);
            return sink.write(body.data() + offset, cut ? count / 2 : count) && !cut;
        });
}

} // namespace

std::string Request::Header(const std::string& lowerCaseName) const {
    return ValueOf(Headers, lowerCaseName);
}

std::string Request::Parameter(const std::string& name) const {
    return ValueOf(Query, name);
}

std::string Request::Bearer() const {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = Header("authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : std::string();
}

/// The library parses and writes; the connections are ours, because its own pool cannot be stopped while one is idle.
class HttpServer::Listener : httplib::Server {
public:
    Listener(int port, bool keepAlive) : Port(port), _keepAlive(keepAlive) {
        // The default would also let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_payload_max_length(MaxBodyBytes);
        if (port == 0)
            Port = bind_to_any_port("127.0.0.1");
        else if (!bind_to_port("127.0.0.1", port))
            Port = -1;
        if (Port < 0)
            throw std::runtime_error("Cannot listen on port " + std::to_string(port));
        ::listen(svr_sock_, SOMAXCONN);
    }

    ~Listener() override {
        _stopping = true;
        shutdown(svr_sock_, SHUT_RDWR);
        if (_acceptor.joinable())
            _acceptor.join();
        for (const Connection& connection : _connections)
            connection.HangUp();
        _connections.clear();
        close(svr_sock_);
    }

    void Serve(sandbox::Handler handler) {
        const auto answer = [handler](const httplib::Request& request, httplib::Response& response) {
            Send(handler(Translate(request)), response);
        };
        const std::string anyPath = R"([\s\S]*)";
        Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer).Delete(anyPath, answer);
        _acceptor = std::thread([this] { Accept(); });
    }

    int Port;

private:
    void Accept() {
        while (!_stopping) {
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            _connections.remove_if([](const Connection& connection) { return connection.Finished.load(); });
            if (socket < 0)
                continue;
            Connection& connection = _connections.emplace_back(socket);
            connection.Worker = std::thread([this, &connection] { Converse(connection); });
        }
    }

    void Converse(Connection& connection) {
        currentConnection = &connection;
        bool closed = false;
        while (process_request(connection, !_keepAlive, closed, nullptr) && _keepAlive && !closed) {
        }
        connection.HangUp();
        connection.Finished = true;
    }

    bool _keepAlive;
    std::atomic<bool> _stopping = false;
    std::thread _acceptor;
    std::list<Connection> _connections;
};

HttpServer::HttpServer(int port, bool keepAlive) : _listener(std::make_unique<Listener>(port, keepAlive)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return _listener->Port;
}

void HttpServer::Serve(Handler handler) {
    _listener->Serve(std::move(handler));
}

} // namespace velmora::sandbox
