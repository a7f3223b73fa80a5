/*
 * Sends the backend's requests with the address and token that the host's messages deliver. A
 * message fills the cached address and token record, and requests wait until both exist. Most then
 * publish the token to the shared string and go out through one method that also tells the
 * listener. The ready flags and the count of account changes are global to the process, so static
 * callers can read them without the service. A change of player or backend raises that count and
 * then the event.
 */
#include "backend/rest_service.h"

#include "backend/api_config.h"
#include "backend/rest_log_listener.h"
#include "backend/token_helper.h"
#include "core/assets/scriptable_string.h"
#include "engine/async/wait.h"
#include "engine/base/global.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "pictures/texture_download.h"

namespace velmora {
namespace {

using engine::CancellationToken;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::Task;

struct ReadyFlags {
    bool BaseURL = false, Token = false;
    uint64_t AccountChanges = 0;
};

ReadyFlags& Ready() {
    return engine::Global<ReadyFlags>();
}

// An empty body gets no content type, so a GET or DELETE claims no JSON. The test must come before
// the move, which empties the string.
void SetJsonBody(HttpRequest& request, std::string json) {
    if (!json.empty())
        request.ContentType = "application/json";
    request.Body = std::move(json);
}

} // namespace

bool MayHaveLanded(const std::exception& failure) {
    // An invalid request counts as a clear refusal too, like an error status. Other HTTP failures,
    // and exceptions of another type such as a decoding error, leave the outcome open and give
    // true.
    if (const auto* http = dynamic_cast<const engine::HttpError*>(&failure))
        return http->Failure() != engine::HttpFailure::Status && http->Failure() != engine::HttpFailure::InvalidRequest;
    return true;
}

void IRestService::LogFailedUpload(const std::exception& error) {
    engine::LogError("Error while reading file data: \n{}", error.what());
}

RestService::RestService(const ApiConfig& config, engine::Named<ScriptableString, "BaseURL"> baseURL,
                         engine::Named<ScriptableString, "Token"> token, IMessageBus& messageBus)
    : _config(config), _baseURL(baseURL.Value), _token(token.Value), _messageBus(messageBus) {
    // Sets the path of the token file, which RefreshTokenAsync needs when it stores its result.
    TokenHelper::Init(config);
    _messageBus.Subscribe<TokenReceived>(this, &RestService::SetTokenAsync);
}

void RestService::OnDispose() {
    // Must name the same object and method as the constructor's subscription, or the bus would go
    // on calling a service that is gone.
    _messageBus.Unsubscribe<TokenReceived>(this, &RestService::SetTokenAsync);
}

bool RestService::IsBaseURLReady() {
    return Ready().BaseURL;
}

bool RestService::IsTokenReady() {
    return Ready().Token;
}

uint64_t RestService::AccountChanges() {
    return Ready().AccountChanges;
}

std::string RestService::UserId() const {
    return _tokenDto ? _tokenDto->LocalId : std::string();
}

void RestService::SetTokenAsync(const TokenReceived& data) {
    // The old state is copied before anything is overwritten, because the comparison at the end
    // needs both sides.
    const bool hadAccount = _tokenDto.has_value();
    const std::string userBefore = UserId(), urlBefore = _cachedMainHostUrl;
    // A message with a missing or empty address keeps the one already known.
    if (const std::string url = data.Data.MainApiUrl.value_or(""); !url.empty()) {
        _cachedMainHostUrl = url;
        _baseURL.SetValue(_cachedMainHostUrl);
        Ready().BaseURL = true;
    }
    UpdateToken({.Token = data.Data.Token, .LocalId = data.Data.LocalId});
    // A first address is no other backend: nothing can have been read before it.
    const bool otherBackend = !urlBefore.empty() && urlBefore != _cachedMainHostUrl;
    // The first token raises nothing. If player A at address 1 is followed by A at address 2, or
    // by B at address 1, the event is raised once; A at address 1 again is a mere refresh.
    if (hadAccount && (userBefore != UserId() || otherBackend))
        RaiseAccountChanged();
}

void RestService::RaiseAccountChanged() {
    // Counts before raising, so a handler that starts a new request already sees the new number.
    ++Ready().AccountChanges;
    AccountChangedEvent.Raise();
}

// Until PublishToken has run once, the new token stays in the private record and the shared string
// is not touched.
void RestService::UpdateToken(TokenResultDto tokenDto) {
    _tokenDto = std::move(tokenDto);
    // The data assets read the shared strings, and must never pair the old token with the new address.
    if (IsTokenReady())
        _token.SetValue(_tokenDto->Token);
}

// Needs a token record, so callers wait for CheckTokenAsync first. An empty token is not published
// and does not set the flag.
void RestService::PublishToken() {
    if (_tokenDto->Token.empty())
        return;
    _token.SetValue(_tokenDto->Token);
    Ready().Token = true;
}

Task<> RestService::CheckTokenAsync(CancellationToken token) {
    // Both conditions count: a development sign-in gives a token record but no address, so
    // requests still wait for the host's message.
    co_await engine::WaitUntil([this] { return _tokenDto && !_cachedMainHostUrl.empty(); }, token);
}

HttpRequest RestService::AuthorizedRequest(HttpMethod method, const std::string& endpoint) const {
    HttpRequest request{.Url = engine::JoinUrl(_cachedMainHostUrl, endpoint), .Method = method};
    // With an empty token the request goes out without the header rather than with a bare "Bearer
    // ".
    if (!_tokenDto->Token.empty())
        request.Headers.emplace_back("Authorization", "Bearer " + _tokenDto->Token);
    return request;
}

HttpRequest RestService::UploadRequest(const std::string& endpoint, const FileDto& file) const {
    HttpRequest request = AuthorizedRequest(HttpMethod::Post, endpoint);
    request.SetFormFile("file", file.Name, file.ContentType, file.Data);
    return request;
}

Task<std::string> RestService::SendAsync(HttpMethod method, std::string endpoint, std::string json,
                                         engine::QueryParameters query, CancellationToken token) {
    co_await CheckTokenAsync(token);
    // Comes after the wait, since the record it reads may not exist earlier.
    PublishToken();
    HttpRequest request = AuthorizedRequest(method, engine::WithQuery(std::move(endpoint), query));
    SetJsonBody(request, std::move(json));
    co_return co_await ExecuteAsync(std::move(request), token);
}

// Relies on PostAsync having waited for the token. The request is built at once, not inside a
// coroutine, so it carries the token of this moment.
Task<std::string> RestService::UploadAsync(std::string endpoint, FileDto file, CancellationToken token) {
    PublishToken();
    return ExecuteAsync(UploadRequest(endpoint, file), token);
}

Task<std::string> RestService::UploadDirectlyAsync(std::string endpoint, FileDto file) {
    // Goes past ExecuteAsync, so the listener does not hear of it, and the shared token string is
    // left alone.
    co_return (co_await engine::SendHttp(UploadRequest(endpoint, file))).Body;
}

Task<std::filesystem::directory_entry> RestService::DownloadAsync(std::string endpoint, std::filesystem::path path,
                                                                  CancellationToken token) {
    // Checked before the wait, so a wrong call does not first sit until a token arrives.
    if (path.empty())
        throw std::invalid_argument("A download needs the path of a file.");
    co_await CheckTokenAsync(token);
    PublishToken();
    co_await engine::DownloadHttp(AuthorizedRequest(HttpMethod::Get, endpoint), path, token);
    co_return std::filesystem::directory_entry(path);
}

Task<engine::TexturePtr> RestService::GetTextureAsync(std::string url, CancellationToken token) {
    // A download under way ends as it came, but none starts for a caller that has already gone, as a visit that ended.
    token.ThrowIfCanceled();
    engine::TexturePtr texture = co_await DownloadTexture(std::move(url));
    token.ThrowIfCanceled();
    co_return texture;
}

Task<std::string> RestService::ExecuteAsync(HttpRequest request, CancellationToken token) {
    // Holds its own reference, so SetListener may replace the listener during the request and the
    // same one still hears the end.
    const std::shared_ptr<IRestListener> listener = _listener;
    if (!listener)
        co_return (co_await engine::SendHttp(std::move(request), token)).Body;

    using Clock = std::chrono::steady_clock;
    const auto elapsed = [&listener, start = Clock::now()] {
        // The clock is read when the request ends; a listener that wants no times gets zero.
        return listener->MeasureElapsedTime() ? Clock::now() - start : Clock::duration();
    };
    listener->OnRequest(request);
    try {
        // Sends a copy, because the listener is given the request again afterwards.
        engine::HttpResponse response = co_await engine::SendHttp(request, token);
        listener->OnResponse(request, response, elapsed());
        co_return std::move(response.Body);
    } catch (const engine::HttpError& error) {
        // An error status arrives as an exception but is still an answer, so it is reported as a
        // response. Other HTTP failures are reported as exceptions, and both are passed on to the
        // caller.
        if (error.Failure() == engine::HttpFailure::Status)
            listener->OnResponse(request, error.Response(), elapsed());
        else
            listener->OnException(request, error, elapsed());
        throw;
    }
}

Task<> RestService::RefreshTokenAsync(CancellationToken token) {
    // Uses the configured endpoint and key, not the host's address, so it need not wait for
    // CheckTokenAsync.
    HttpRequest request{.Url = engine::WithQuery(engine::JoinUrl(_config.TokenEndpoint, "accounts:signInWithPassword"),
                                                 {{"key", _config.TokenKey}}),
                        .Method = HttpMethod::Post};
    SetJsonBody(request,
                engine::WriteJson(TokenDto{_config.TokenEmail, _config.TokenPassword, _config.ReturnSecureToken}));

    TokenResultDto result;
    try {
        // An answer without a token is thrown as an error too, so it takes the same path as a
        // failed request: logged, with the current token record untouched.
        result = engine::ReadJson<TokenResultDto>(co_await ExecuteAsync(std::move(request), token));
        if (result.Token.empty())
            throw engine::JsonError("the answer holds no token");
    } catch (const std::exception& error) {
        engine::LogError("Failed pulling RefreshToken : {}", error.what());
        co_return;
    }
    // The expiry starts at the time the record was made unless the answer names one. With
    // ExpiresIn 3600 it moves an hour on, and ExpiresIn becomes 0 so that the stored record cannot
    // have the hour added twice.
    result.ExpiryDate += std::chrono::seconds(std::exchange(result.ExpiresIn, 0));
    const bool hadAccount = _tokenDto.has_value();
    const std::string userBefore = UserId();
    UpdateToken(result);
    TokenHelper::StoreTokenLocally(result);
    // The configured account need not be the one that the host signed in.
    if (hadAccount && userBefore != UserId())
        RaiseAccountChanged();
}

} // namespace velmora
