/*
 * Draws a laid out text into a draw list, glyph by glyph in the layout's order. `Paint` skips what
 * is out of view, picks the colour from the style and passes on to an atlas glyph or a sprite.
 * Upright text at its raster scale is snapped to the pixel grid; other text goes through the full
 * transform.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

namespace velmora::engine {
namespace {

/// From this size on, a fraction of a pixel no longer shows in the spacing.
constexpr float WholePixelSize = 40;

bool IsUpright(const Affine& toPixels, float scale) {
    // Allows a thousandth of the scale. When `_pixelSize` was clamped, the scale passed in no
    // longer matches `ToPixels`, so such text is stretched and not snapped.
    return glm::length(toPixels.AxisX - Vector2(scale, 0)) + glm::length(toPixels.AxisY - Vector2(0, scale)) <
           scale * 1e-3f;
}

class GlyphPainter {
public:
    GlyphPainter(DrawList& list, GlyphAtlas& atlas, float fontSize, const TextPaint& paint)
        : _list(list), _atlas(atlas), _paint(paint), _fontSize(fontSize),
          _pixelSize(std::clamp(fontSize * paint.RasterScale, 1.0f, GlyphAtlas::LargestSize)),
          _snapped(IsUpright(paint.ToPixels, _pixelSize / fontSize)), _visible(list.VisibleArea()) {}

    void Paint(const TextLayout::Glyph& glyph, const StyledText::Style& style) {
        const Vector2 origin = glyph.Pen + glyph.Shaped.Offset * _fontSize;
        // What is scrolled out of view must not take room in the atlas.
        const Rect reach = Rect::FromCorners(origin - _fontSize, origin + (glyph.Shaped.Advance + 1.5f) * _fontSize);
        // The box is loose, from one em before the origin to 1.5 ems past the advance, so that ink
        // outside the advance does not vanish at the edge.
        if (!_paint.ToPixels(reach).Overlaps(_visible))
            return;
        if (glyph.Shaped.Face)
            PaintGlyph(glyph.Shaped, origin, style.Tint ? Faded(*style.Tint) : _paint.Tint);
        else if (const Sprite* sprite = _paint.Sprites[style.Sprite].get())
            PaintSprite(*sprite, origin, Faded(style.Tint.value_or(Color::White())));
    }

private:
    Color Faded(Color color) const { return color.WithAlpha(color.A * _paint.Tint.A); }

    void PaintGlyph(const ShapedText::Glyph& glyph, Vector2 origin, Color tint) {
        // The size is kept in quarter pixels, so 18.3 becomes 73 and nearly equal sizes share an
        // atlas entry.
        GlyphKey key{glyph.Face, glyph.Index, static_cast<uint16_t>(std::lround(_pixelSize * 4)), 0, glyph.Thicken};
        const float unitsPerPixel = _fontSize / _pixelSize;
        Affine toPixels{_paint.ToPixels.AxisX * unitsPerPixel, _paint.ToPixels.AxisY * unitsPerPixel,
                        _paint.ToPixels(origin)};
        if (_snapped) {
            const float phases = _pixelSize < WholePixelSize && !glyph.Face->HasColor() ? GlyphKey::Phases : 1;
            // Rounding comes before the split into pixel and phase. With 4 phases, 10.3 gives
            // pixel 10 and phase 1, while 10.9 gives pixel 11 and phase 0.
            const float x = std::round(toPixels.Origin.x * phases) / phases;
            key.Phase = static_cast<uint8_t>((x - std::floor(x)) * phases);
            toPixels = {.Origin = {std::floor(x), std::round(toPixels.Origin.y)}};
        }
        // Coloured glyphs keep their own colours and take just the alpha of the paint.
        if (const GlyphAtlas::Entry entry = _atlas.Find(key); entry.Texture)
            _list.AddRect(entry.Texture, toPixels, entry.Area, entry.Uv, entry.Colored ? Faded(Color::White()) : tint);
    }

    void PaintSprite(const Sprite& sprite, Vector2 origin, Color tint) {
        const float side = ShapedText::SpriteSize * _fontSize;
        // Centres the sprite on the capitals: at size 100 it is 110 high and starts 18.65 below
        // the baseline.
        const Rect rect{origin.x, origin.y + (TextLayout::CapitalHeight * _fontSize - side) / 2, side, side};
        _list.AddRect(sprite.Texture().get(), _paint.ToPixels, rect, sprite.Uv(), tint);
    }

    DrawList& _list;
    GlyphAtlas& _atlas;
    const TextPaint& _paint;
    float _fontSize, _pixelSize;
    bool _snapped;
    Rect _visible;
};

} // namespace

void PaintText(DrawList& list, GlyphAtlas& atlas, const ShapedText& text, const TextLayout& layout,
               const TextPaint& paint) {
    GlyphPainter painter(list, atlas, layout.FontSize(), paint);
    // The cluster leads back to the style. The check keeps an ellipsis on an empty text, whose
    // cluster is 0, from reading past the end.
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        if (glyph.Shaped.Cluster < text.Source.Styles.size())
            painter.Paint(glyph, text.Source.Styles[glyph.Shaped.Cluster]);
}

} // namespace velmora::engine
