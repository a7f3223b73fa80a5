#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace velmora::engine {

struct TextPaint {
    /// From the layout's space.
    Affine ToPixels;
    /// The pixels to a unit for which glyphs are rasterised. When `ToPixels` has this very scale and no rotation,
    /// they are drawn pixel for pixel.
    float RasterScale = 1;
    /// Its alpha also fades emoji, sprites and coloured spans.
    Color Tint;
    /// One for each of the text's sprite names; null draws nothing.
    std::span<const SpritePtr> Sprites;
};

void PaintText(DrawList& list, GlyphAtlas& atlas, const ShapedText& text, const TextLayout& layout,
               const TextPaint& paint);

} // namespace velmora::engine
