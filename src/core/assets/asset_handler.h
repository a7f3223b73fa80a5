#pragma once

#include "core/ownership/disposable.h"
#include "engine/base/errors.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace velmora {

/// One use of a loaded asset, which ends when the handle is disposed.
template <class T>
class IAssetHandler : public virtual IDisposable {
public:
    /// Throws once it has been released.
    virtual T& Asset() const = 0;
};

template <class T>
class AssetHandler final : public IAssetHandler<T> {
public:
    AssetHandler(std::string id, std::string group, std::shared_ptr<T> asset, std::function<void()> releaseAction = {})
        : _releaseAction(std::move(releaseAction)), _id(std::move(id)), _group(std::move(group)),
          _asset(std::move(asset)) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            if (_asset)
                _assetLifetime = _asset->GetLifetime();
    }

    T& Asset() const override {
        if (!IsLoaded())
            throw engine::InvalidOperation("Attempt to get a released asset. Type: T, Id:" + _id +
                                           ", Group: " + _group);
        return *_asset;
    }

    /// Releases once, however often it is called.
    void ReleaseAsset() {
        if (IsLoaded() && _releaseAction)
            _releaseAction();
        _asset = nullptr;
    }
    void Dispose() override { ReleaseAsset(); }

private:
    bool IsLoaded() const { return _asset && _assetLifetime.IsAlive(); }

    std::function<void()> _releaseAction;
    std::string _id, _group;
    std::shared_ptr<T> _asset;
    /// Ends early only for an asset that the engine can destroy.
    engine::Lifetime _assetLifetime = engine::Lifetime::Begin();
};

} // namespace velmora
