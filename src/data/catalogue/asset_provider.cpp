/*
 * Turns ids, references and URLs into assets, and a `std::runtime_error` from a load into null.
 * Loads by reference go through `Load`, which keeps the asset in the reference, so a later load of
 * the same kind by that reference reuses it.
 */
#include "data/catalogue/asset_provider.h"

#include "engine/scene/templates.h"
#include "pictures/texture_download.h"

namespace velmora::AssetProvider {

using engine::Ref;
using engine::SceneObject;
using engine::Task;

Task<engine::TexturePtr> LoadTexture2D(const AssetReference& assetReference) {
    return Load<engine::Texture>(assetReference);
}

Task<engine::SpritePtr> LoadSprite(const AssetReference& assetReference) {
    return Load<engine::Sprite>(assetReference);
}

Task<engine::SpritePtr> LoadSprite(std::string id) {
    return LoadDataAsset<engine::Sprite>(std::move(id));
}

Task<engine::SpritePtr> LoadSpriteFromUrl(std::string url) {
    try {
        co_return engine::Sprite::Create(co_await DownloadTexture(std::move(url)));
    } catch (const std::runtime_error&) {
        // Covers both the download and the making of the sprite; an exception that is not a
        // `std::runtime_error` is not caught here.
        co_return nullptr;
    }
}

Task<Ref<SceneObject>> LoadGalleryObject(std::string id) {
    try {
        co_return engine::LoadTemplate(id);
    } catch (const std::runtime_error&) {
        co_return nullptr;
    }
}

Task<Ref<SceneObject>> LoadGalleryItem(std::string id) {
    return LoadGalleryObject(std::move(id));
}

Task<Ref<SceneObject>> LoadClone(const AssetReference& assetReference) {
    const Ref<SceneObject> original = co_await LoadGalleryObject(assetReference.Key);
    // A template that could not be loaded gives null here too, without a call of `Instantiate`.
    co_return original ? engine::Instantiate(original) : nullptr;
}

} // namespace velmora::AssetProvider
