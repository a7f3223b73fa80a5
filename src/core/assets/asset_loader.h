#pragma once

#include "core/assets/asset_handler.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"

namespace velmora {

/// Loads an asset by its key; a template is loaded as an `engine::SceneObject`. A load that fails (which is logged) or
/// is cancelled answers null. The group only appears in messages.
class IAssetLoader : public virtual engine::Object {
public:
    template <class T>
    engine::Task<std::shared_ptr<IAssetHandler<T>>> LoadAsync(std::string id, engine::CancellationToken token) {
        return LoadAsync<T>(std::move(id), {}, std::move(token));
    }

    template <class T>
    engine::Task<std::shared_ptr<IAssetHandler<T>>> LoadAsync(std::string id, std::string group,
                                                              engine::CancellationToken token) {
        const std::shared_ptr<void> asset = co_await ReadAsync(Read<T>, id, group, token);
        co_return asset ? std::make_shared<AssetHandler<T>>(id, group, std::static_pointer_cast<T>(asset)) : nullptr;
    }

protected:
    using Reader = std::shared_ptr<void> (*)(const std::string& key);

private:
    virtual engine::Task<std::shared_ptr<void>> ReadAsync(Reader read, std::string id, std::string group,
                                                          engine::CancellationToken token) = 0;

    template <class T>
    static std::shared_ptr<void> Read(const std::string& key) {
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            return {std::shared_ptr<void>(), &engine::LoadTemplate(key)}; // Templates stay the engine's.
        else
            return engine::LoadAsset<T>(key);
    }
};

/// Loads from the assets that are packed into the library.
class AssetCatalogLoader final : public IAssetLoader {
private:
    engine::Task<std::shared_ptr<void>> ReadAsync(Reader read, std::string id, std::string group,
                                                  engine::CancellationToken token) override;
};

} // namespace velmora
