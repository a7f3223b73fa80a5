#pragma once

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace velmora::engine {

/// What all texts of the module share: `Global<TextResources>()`.
struct TextResources {
    TextResources();

    FontSet Fonts;
    GlyphAtlas Atlas;
};

/// The packed typeface, with the given font files behind it.
FontSet OpenFonts(const std::vector<std::string>& fallbackFiles);

} // namespace velmora::engine
