#pragma once

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "model/asset_reference.h"

#include <any>
#include <memory>
#include <string>

namespace velmora::engine {
class SceneObject;
}

/// Loads what the authored catalogues name. Whatever cannot be loaded is null, and nothing is logged or released.
namespace velmora::AssetProvider {

template <class T>
engine::Task<std::shared_ptr<T>> LoadDataAsset(std::string id) {
    try {
        co_return engine::LoadAsset<T>(id);
    } catch (const std::runtime_error&) {
        co_return nullptr;
    }
}

/// A reference that already holds an asset of another kind gives null.
template <class T>
engine::Task<std::shared_ptr<T>> Load(const AssetReference& assetReference) {
    // The assets are packed into the library, so the load has finished when it is returned.
    if (!assetReference.Asset.has_value()) {
        if (std::shared_ptr<T> asset = LoadDataAsset<T>(assetReference.Key).Result())
            assetReference.Asset = std::move(asset);
    }
    const auto* asset = std::any_cast<std::shared_ptr<T>>(&assetReference.Asset);
    return engine::FromResult(asset ? *asset : nullptr);
}

engine::Task<engine::TexturePtr> LoadTexture2D(const AssetReference& assetReference);
engine::Task<engine::SpritePtr> LoadSprite(const AssetReference& assetReference);
engine::Task<engine::SpritePtr> LoadSprite(std::string id);
engine::Task<engine::SpritePtr> LoadSpriteFromUrl(std::string url);

/// These two answer the template itself.
engine::Task<engine::Ref<engine::SceneObject>> LoadGalleryObject(std::string id);
engine::Task<engine::Ref<engine::SceneObject>> LoadGalleryItem(std::string id);
/// A clone without a parent.
engine::Task<engine::Ref<engine::SceneObject>> LoadClone(const AssetReference& assetReference);

} // namespace velmora::AssetProvider
