#pragma once

#include "backend/scriptable_web_request.h"
#include "engine/async/wait.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// An authored asset that reads one resource of the backend with the bearer token, and keeps what it read until another
/// player signs in or another backend is named. Its operations wait, for as long as it takes, until `DataManager` has
/// given it a token.
class TokenRequiredData : public virtual engine::Object {
public:
    static constexpr const char* AuthorizationHeaderKey = "Authorization";
    static constexpr std::string_view TokenFormat = "Bearer {0}";

    /// Empty while there is none.
    const std::string& Token() const { return _tokenSource ? _tokenSource->Value() : _token; }
    void SetToken(std::string token);
    /// From now on every request carries what `source` holds at that moment.
    void FollowToken(std::shared_ptr<const ScriptableString> source);
    ScriptableWebRequest& WebRequest() const { return *_webRequest; }

    void Describe(engine::Fields& f) { f.Required("_webRequest", _webRequest); }

protected:
    engine::Wait WaitForToken(engine::CancellationToken token = {}) const;

    template <class T>
    engine::Task<std::shared_ptr<T>> Send(engine::CancellationToken token = {}) {
        co_await WaitForToken(token);
        UpdateHeader();
        co_return co_await WebRequest().SendWebRequest<T>(std::move(token));
    }

private:
    void UpdateHeader();

    std::shared_ptr<ScriptableWebRequest> _webRequest;
    std::string _token;
    std::shared_ptr<const ScriptableString> _tokenSource;
};

} // namespace velmora
