/*
 * Loads a sprite by its key and puts it on the image or sprite renderer of the same object. Both
 * variants first set how the sprite is drawn and then go through the shared `Load`, so a failed
 * load keeps the old sprite but leaves the new draw type in place.
 */
#include "pictures/sprite_asset_provider.h"

#include "engine/canvas/fitters.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"

namespace velmora {

VELMORA_COMPONENT(ImageSpriteAssetProvider);
VELMORA_COMPONENT(SpriteAssetProvider);

engine::SpritePtr BaseSpriteAssetProvider::Load(std::string spriteId) {
    // Stored before the attempt, so `SpriteId` names the last key asked for, even one that failed.
    _spriteId = std::move(spriteId);
    try {
        return engine::Sprite::Load(_spriteId);
    } catch (const std::exception&) {
        engine::LogError("Asset for {} failed to load.", _spriteId);
        return nullptr;
    }
}

void ImageSpriteAssetProvider::LoadSprite(std::string spriteId, engine::ImageType type) {
    auto& image = Owner().RequireComponent<engine::Image>();
    image.SetType(type);
    const engine::SpritePtr sprite = Load(std::move(spriteId));
    if (!sprite)
        return;
    image.SetSprite(sprite);
    // A sprite of 200 by 100 gives a ratio of 2.
    if (const auto fitter = image.Owner().GetComponent<engine::AspectFitter>())
        fitter->SetAspectRatio(sprite->Rect().Width / sprite->Rect().Height);
}

void SpriteAssetProvider::LoadSprite(std::string spriteId, bool tilled) {
    auto& renderer = Owner().RequireComponent<engine::SpriteRenderer>();
    renderer.SetDrawMode(tilled ? engine::SpriteDrawMode::Tiled : engine::SpriteDrawMode::Simple);
    if (engine::SpritePtr sprite = Load(std::move(spriteId)))
        renderer.SetSprite(std::move(sprite));
}

} // namespace velmora
