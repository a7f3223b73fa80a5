#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sandbox {

struct FormFile {
    std::string Name, ContentType, Data;
};

struct Request {
    std::string Method;
    /// The path and query exactly as they were sent.
    std::string Target;
    /// The decoded segments of the path; a trailing "/" adds none.
    std::vector<std::string> Segments;
    std::map<std::string, std::string> Query;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Body;
    /// The fields of a multipart form, which leaves `Body` empty.
    std::map<std::string, FormFile> Files;

    /// Empty when the header or parameter was not sent.
    std::string Header(const std::string& lowerCaseName) const;
    std::string Parameter(const std::string& name) const;
    /// The token of the "Authorization" header, or empty.
    std::string Bearer() const;
};

struct Response {
    enum class Delivery {
        Whole,
        /// The connection ends in the middle of the body.
        Cut,
        /// The connection ends without a reply.
        Dropped,
    };

    /// Sends one piece of an endless body; false once the connection is gone.
    using Writer = std::function<bool(std::string_view)>;

    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    Delivery Delivered = Delivery::Whole;
    /// When set, the body is what this writes, in chunks as it goes, until it returns. It runs on the connection's
    /// thread after the route has returned.
    std::function<void(const Writer&)> Stream;
};

/// Thrown by a route to answer with a status and a reason.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), Status(status) {}

    int Status;
};

using Handler = std::function<Response(const Request&)>;

/// Serves HTTP on 127.0.0.1. Each connection has its own thread, so a handler that blocks holds up nobody else.
class HttpServer {
public:
    /// Binds `port`, or a free one for 0. Throws when it is taken.
    HttpServer(int port, bool keepAlive);
    /// Closes every connection and waits for the handlers that are still running.
    ~HttpServer();

    int Port() const;
    /// Starts accepting. `handler` is called on many threads at once.
    void Serve(Handler handler);

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace velmora::sandbox
