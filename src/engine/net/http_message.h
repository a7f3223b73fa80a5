#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::engine {

enum class HttpMethod { Get, Post, Put, Delete };

/// "GET", "POST", "PUT" or "DELETE".
std::string_view HttpMethodName(HttpMethod method);
/// "OK", "NotFound" and so on; the number for a status that has no name.
std::string HttpStatusName(int status);

struct HttpRequest {
    /// http or https, and so must every redirect be.
    std::string Url;
    HttpMethod Method = HttpMethod::Get;
    /// "Authorization" does not follow a redirect to another host, port or scheme.
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Sent by POST and PUT.
    std::string ContentType, Body;
    /// For the whole exchange, in real time; zero is no limit.
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);
    /// How long the server may send next to nothing; zero is no limit. This is how a dead stream is noticed.
    std::chrono::seconds StallTimeout{0};
    /// Counted after decompression. For a stream it bounds what has arrived and is not yet delivered.
    size_t MaxResponseBytes = size_t{32} * 1024 * 1024;

    /// Makes the body a multipart form that holds one file. Any name is safe: it is escaped.
    void SetFormFile(std::string_view field, std::string_view fileName, std::string_view contentType,
                     std::span<const uint8_t> data);
};

struct HttpResponse {
    int Status = 0;
    /// The server's reason phrase, or else the status's name.
    std::string Reason;
    std::string Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

enum class HttpFailure {
    /// The server answered with a status outside 200-299.
    Status,
    /// No whole answer arrived: no route, a refused certificate, a cut body, a forbidden redirect.
    Connection,
    Timeout,
    TooLarge,
    /// Nothing was sent: the address is not http or https, or a header is malformed.
    InvalidRequest,
};

/// Its message holds neither the address's path and query nor a header, so it is safe to log.
class HttpError : public std::runtime_error {
public:
    HttpError(HttpFailure failure, const std::string& message) : runtime_error(message), _failure(failure) {}
    explicit HttpError(HttpResponse response);

    HttpFailure Failure() const { return _failure; }
    /// What the server answered; status 0 unless the failure is `Status`.
    const HttpResponse& Response() const { return _response; }

private:
    HttpFailure _failure;
    HttpResponse _response;
};

} // namespace velmora::engine
