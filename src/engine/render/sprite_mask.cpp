/*
 * Draws the whole rectangle of a sprite, untinted, and takes its shape from the sprite's bounds.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/draw_list.h"

namespace velmora::engine {

VELMORA_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields& f) {
    f("sprite", _sprite);
}

Rect SpriteMask::LocalRect() const {
    // Without a sprite the shape is a default rectangle, whereas `Draw` requires a sprite.
    return _sprite ? Rect::FromCorners(_sprite->Bounds().Min(), _sprite->Bounds().Max()) : Rect{};
}

void SpriteMask::Draw(DrawList& list, const Affine& toPixels, Vector2) const {
    list.AddRect(_sprite->Texture().get(), toPixels, LocalRect(), _sprite->Uv(), Color::White());
}

} // namespace velmora::engine
