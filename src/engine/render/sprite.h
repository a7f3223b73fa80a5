#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora::engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// The widths, in texture pixels, of the edges that nine-slice drawing does not stretch.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A rectangle of a texture with a pivot and a scale. It never changes, and keeps its texture alive.
///
/// Packed art is a sprite under its key: "art/icons/back" for assets/art/icons/back.svg. A file back.json beside it
/// may say `{"pivot": [0.5, 0], "border": [left, bottom, right, top], "pixelsPerUnit": 200}`.
class Sprite final {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    /// The whole texture.
    static SpritePtr Create(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = DefaultPixelsPerUnit);
    /// `rect` is in pixels from the texture's lower-left corner, `pivot` a fraction of `rect`.
    static SpritePtr Create(TexturePtr texture, engine::Rect rect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = DefaultPixelsPerUnit, SpriteBorder border = {});
    /// The shared sprite of a packed picture. Throws when there is none.
    static SpritePtr Load(std::string_view key);

    /// Throws std::invalid_argument without a texture, or unless the size and `pixelsPerUnit` are positive.
    Sprite(TexturePtr texture, engine::Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border);

    /// The texture's name: for packed art, its key.
    const std::string& Name() const { return _texture->Name(); }
    /// Never null.
    const TexturePtr& Texture() const { return _texture; }
    const engine::Rect& Rect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }
    bool HasBorder() const { return _border != SpriteBorder{}; }

    /// In world units.
    Vector2 Size() const { return _rect.Size() / _pixelsPerUnit; }
    /// In world units, with the pivot at the origin.
    engine::Bounds Bounds() const { return {{(Vector2(0.5f) - _pivot) * Size(), 0}, {Size() / 2.0f, 0}}; }
    /// `Rect` as fractions of the texture.
    engine::Rect Uv() const;

private:
    TexturePtr _texture;
    engine::Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

} // namespace velmora::engine
