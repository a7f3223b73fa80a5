#pragma once

#include "core/assets/runtime_asset_clone.h"
#include "core/assets/scriptable_string.h"
#include "core/assets/serializable_dictionary.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/serial/fields.h"

#include <memory>
#include <string>

namespace velmora {

/// An authored GET request for a JSON resource. Changes at run time go to a clone, which is also what is sent.
class ScriptableWebRequest final : public RuntimeAssetClone<ScriptableWebRequest>, public virtual engine::Object {
public:
    using Map = SerializableDictionary<std::string, std::string>;

    Map& Headers() { return RuntimeClone().Headers_(); }
    Map& Parameters() { return RuntimeClone().Parameters_(); }
    /// Null for a reply that is empty or `null`. Fails with `engine::HttpError` or `engine::JsonError`, and with
    /// `engine::OperationCanceled` once `token` is cancelled.
    template <class T>
    engine::Task<std::shared_ptr<T>> SendWebRequest(engine::CancellationToken token = {}) {
        return RuntimeClone().template SendWebRequest_<T>(std::move(token));
    }

    // These concern the instance at hand, be it the asset or its clone.
    const std::string& BaseURL() const { return _sharedBaseURL ? _sharedBaseURL->Value() : _baseURL; }
    Map& Headers_() { return _headers; }
    Map& Parameters_() { return _parameters; }
    template <class T>
    engine::Task<std::shared_ptr<T>> SendWebRequest_(engine::CancellationToken token = {}) {
        co_return engine::ReadJson<std::shared_ptr<T>>(co_await Fetch(std::move(token)));
    }

    void Describe(engine::Fields& f);

private:
    engine::Task<std::string> Fetch(engine::CancellationToken token);

    /// For the log.
    std::string _name;
    std::shared_ptr<ScriptableString> _sharedBaseURL;
    std::string _baseURL, _endpoint;
    bool _logURL = false, _logResult = false;
    Map _headers, _parameters;
};

} // namespace velmora
