#pragma once

#include "engine/render/sprite.h"
#include "pictures/assets_provider.h"
#include "pictures/sprite_sequence.h"

namespace velmora {

/// An authored icon and its place among its fellows.
class UIIconSpriteData : public AssetEntity {
public:
    engine::SpritePtr Sprite;
    int Order = 0;

    void SetId(std::string id) { _id = std::move(id); }
    /// A new sequence on every call.
    SpriteSequencePtr Icon() const { return SpriteSequence::FromSprite(Sprite); }

    void Describe(engine::Fields& f) {
        AssetEntity::Describe(f);
        f("Sprite", Sprite)("Order", Order);
    }
};

} // namespace velmora
