#pragma once

#include "core/ownership/base_actor.h"
#include "engine/canvas/image.h"

#include <string>

namespace velmora {

/// Puts packed art, named by its key, on a target on the same object. Packed art is always at hand, so the sprite is
/// shown inside the call; a key that does not load is logged and leaves the target's sprite alone.
class BaseSpriteAssetProvider : public BaseActor {
public:
    const std::string& SpriteId() const { return _spriteId; }

protected:
    /// Null on failure.
    engine::SpritePtr Load(std::string spriteId);

private:
    std::string _spriteId;
};

class ImageSpriteAssetProvider final : public BaseSpriteAssetProvider {
public:
    /// Also gives the object's aspect fitter, if it has one, the sprite's shape.
    void LoadSprite(std::string spriteId, engine::ImageType type);
};

class SpriteAssetProvider final : public BaseSpriteAssetProvider {
public:
    void LoadSprite(std::string spriteId, bool tilled);
};

} // namespace velmora
