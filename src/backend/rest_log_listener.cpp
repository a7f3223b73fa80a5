/*
 * Turns what the REST client reports into log lines of method, address and outcome, with secret
 * query values masked first.
 */
#include "backend/rest_log_listener.h"

#include "engine/log/log.h"
#include "engine/text/utf8.h"

namespace velmora {
namespace {

// Compares in lower case, so "apiKey" and "idToken" both match, while "keyboard" does not.
bool IsSecret(std::string_view parameterName) {
    const std::string name = engine::ToLowerAscii(parameterName);
    return name.ends_with("key") || name.find("token") != name.npos;
}

std::string WithoutSecrets(std::string url) {
    // Each round steps past the separator to a name, so "?key=abc&x=1" becomes "?key=***&x=1" and
    // the search goes on from there to "&". A parameter without "=" is left as it is.
    for (size_t start = url.find('?'); start != url.npos; start = url.find('&', start)) {
        const size_t end = std::min(url.find('&', ++start), url.size());
        const size_t equals = url.find('=', start);
        if (equals < end && IsSecret(std::string_view(url).substr(start, equals - start)))
            url.replace(equals + 1, end - equals - 1, "***");
    }
    return url;
}

void Log(const engine::HttpRequest& request, const std::string& what) {
    engine::LogInfo("[{}] {} - {}", engine::HttpMethodName(request.Method), WithoutSecrets(request.Url), what);
}

} // namespace

void RestLogListener::OnRequest(const engine::HttpRequest& request) {
    // Cuts parameters such as a charset; without a semicolon the whole type stays.
    Log(request, "Request: " + request.ContentType.substr(0, request.ContentType.find(';')));
}

void RestLogListener::OnResponse(const engine::HttpRequest& request, const engine::HttpResponse& response, Elapsed) {
    Log(request, "Response [" + engine::HttpStatusName(response.Status) + "]");
}

void RestLogListener::OnException(const engine::HttpRequest& request, const std::exception& error, Elapsed) {
    Log(request, std::string("Exception: ") + error.what());
}

} // namespace velmora
