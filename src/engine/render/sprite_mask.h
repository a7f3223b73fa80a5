#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace velmora::engine {

/// Marks the area where its sprite is more than faintly opaque. All masks that a camera sees form one area, inside or
/// outside of which a sprite renderer can choose to be visible, whatever their sorting.
///
///     "SpriteMask": {"sprite": "art/hole"}
class SpriteMask final : public Renderer {
public:
    /// Null marks nothing.
    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { ChangeShape(_sprite, std::move(sprite)); }

    void Describe(Fields& f) override;

private:
    Rect LocalRect() const override;
    void Draw(DrawList& list, const Affine& toPixels, Vector2 eye) const override;
    MaskRole Role() const override { return MaskRole::Mask; }

    SpritePtr _sprite;
};

} // namespace velmora::engine
