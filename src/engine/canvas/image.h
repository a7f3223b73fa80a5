#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace velmora::engine {

enum class ImageType {
    Simple,
    Sliced,
    /// Repeated from the lower-left corner.
    Tiled,
    /// Shown as far as the fill amount says.
    Filled,
    /// Sliced when the sprite has a border, otherwise simple.
    Auto,
};

enum class FillMethod { Radial, Horizontal, Vertical };

/// A sprite, or without one a plain rectangle, in the graphic's colour. At 100 pixels per unit, a pixel of the sprite
/// is one canvas unit.
///
/// Fields: those of `Graphic`, "sprite" (a key such as "art/icons/back"), "type" ("Auto"), "preserveAspect" (false),
/// "pixelsPerUnitMultiplier" (1; 2 halves borders and tiles), "fillCenter" (true), and for the type "Filled":
/// "fillMethod" ("Radial", from the top; the others from the left or bottom), "fillAmount" (1), "clockwise" (true;
/// false also turns the straight methods round).
class Image final : public Graphic {
public:
    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { ChangeLook(_sprite, std::move(sprite)); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { ChangeLook(_type, type); }
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { ChangeLook(_preserveAspect, preserve); }
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { ChangeLook(_pixelsPerUnitMultiplier, multiplier); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { ChangeLook(_fillAmount, Clamp01(amount)); }
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool clockwise) { ChangeLook(_clockwise, clockwise); }

    void Describe(Fields& f) override;
    void Draw(const Painter& painter) override;
    bool HidesItsRect() const override { return !_sprite && _type != ImageType::Filled && Alpha() >= 1; }

private:
    void DrawFilled(const Painter& painter, const Rect& area, engine::Color tint) const;

    SpritePtr _sprite;
    ImageType _type = ImageType::Auto;
    FillMethod _fillMethod = FillMethod::Radial;
    float _pixelsPerUnitMultiplier = 1, _fillAmount = 1;
    bool _preserveAspect = false, _fillCenter = true, _clockwise = true;
};

} // namespace velmora::engine
