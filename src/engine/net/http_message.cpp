#include "engine/net/http_message.h"

#include "engine/base/bytes.h"

#include <fmt/core.h>

#include <array>
#include <random>

namespace velmora::engine {
namespace {

// clang-format off
constexpr std::pair<int, std::string_view> StatusNames[] = {
    {100, "Continue"}, {101, "SwitchingProtocols"},
    {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"}, {204, "NoContent"},
    {205, "ResetContent"}, {206, "PartialContent"},
    {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
    {307, "TemporaryRedirect"}, {308, "PermanentRedirect"},
    {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
    {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"},
    {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"}, {422, "UnprocessableEntity"},
    {426, "UpgradeRequired"}, {429, "TooManyRequests"},
    {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
};
// clang-format on

/// Escapes what could end a quoted value or a header line of a form.
std::string EscapeFormText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || byte < ' ')
            escaped += fmt::format("%{:02X}", byte);
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

std::string_view HttpMethodName(HttpMethod method) {
    return std::array{"GET", "POST", "PUT", "DELETE"}.at(static_cast<size_t>(method));
}

std::string HttpStatusName(int status) {
    for (const auto& [code, name] : StatusNames)
        if (code == status)
            return std::string(name);
    return std::to_string(status);
}

void HttpRequest::SetFormFile(std::string_view field, std::string_view fileName, std::string_view contentType,
                              std::span<const uint8_t> data) {
    std::random_device random;
    const std::string boundary = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    ContentType = "multipart/form-data; boundary=" + boundary;
    Body = fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"; filename=\"{2}\"\r\n"
                       "Content-Type: {3}\r\n\r\n{4}\r\n--{0}--\r\n",
                       boundary, EscapeFormText(field), EscapeFormText(fileName), EscapeFormText(contentType),
                       AsText(data));
}

HttpError::HttpError(HttpResponse response)
    : runtime_error(fmt::format("HTTP {} {}", response.Status, response.Reason)), _failure(HttpFailure::Status),
      _response(std::move(response)) {}

} // namespace velmora::engine
