/*
 * Builds immutable sprites; both `Create` overloads end in the constructor, which does the
 * checking.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

namespace velmora::engine {

SpritePtr Sprite::Create(TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    // The size is read before the texture is moved away. A null texture gets through here so that
    // the constructor can throw for it.
    const Vector2 size = texture ? Vector2(texture->Size()) : Vector2{};
    return Create(std::move(texture), engine::Rect{0, 0, size.x, size.y}, pivot, pixelsPerUnit);
}

SpritePtr Sprite::Create(TexturePtr texture, engine::Rect rect, Vector2 pivot, float pixelsPerUnit,
                         SpriteBorder border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

Sprite::Sprite(TexturePtr texture, engine::Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    // Tests the member, because the parameter has been moved from.
    if (!_texture)
        throw std::invalid_argument("A sprite needs a texture");
    // Negating the whole test also rejects NaN, for which each comparison is false.
    if (!(rect.Width > 0 && rect.Height > 0 && pixelsPerUnit > 0))
        throw std::invalid_argument("The size and the pixels per unit of a sprite must be positive");
}

engine::Rect Sprite::Uv() const {
    const Vector2 size = _texture->Size();
    // In a texture 128 pixels wide, a rectangle from x = 32 to 64 gives 0.25 to 0.5.
    return engine::Rect::FromCorners(_rect.Min() / size, _rect.Max() / size);
}

} // namespace velmora::engine
