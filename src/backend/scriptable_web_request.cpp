/*
 * Builds a GET request from the authored address, endpoint, headers and parameters and answers the
 * body as text, which the header's templates decode.
 */
#include "backend/scriptable_web_request.h"

#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace velmora {

void ScriptableWebRequest::Describe(engine::Fields& f) {
    f("name", _name)("_sharedBaseURL", _sharedBaseURL)("_baseURL", _baseURL)("_endpoint", _endpoint);
    f("_logURL", _logURL)("_logResult", _logResult)("_headers", _headers)("_parameters", _parameters);
}

engine::Task<std::string> ScriptableWebRequest::Fetch(engine::CancellationToken token) {
    // The settings are read afresh for each call, so headers changed between two calls reach the
    // second.
    engine::HttpRequest request{
        .Url = engine::WithQuery(engine::JoinUrl(BaseURL(), _endpoint), {_parameters.begin(), _parameters.end()}),
        .Headers = {_headers.begin(), _headers.end()}};
    // Logged before sending, because the request is moved away below.
    if (_logURL)
        engine::LogInfo("{}: Result: {}", _name, request.Url);
    engine::HttpResponse response = co_await engine::SendHttp(std::move(request), std::move(token));
    if (_logResult)
        engine::LogInfo("{}: Result: {}", _name, response.Body);
    co_return std::move(response.Body);
}

} // namespace velmora
