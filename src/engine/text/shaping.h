#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

#include <vector>

namespace velmora::engine {

/// A text turned into glyphs. Lengths are in ems, so one shaping serves every size and every width.
/// It points into the `FontSet` that shaped it.
struct ShapedText {
    /// An inline sprite is a square of this side.
    static constexpr float SpriteSize = 1.1f;

    struct Glyph {
        /// Null for a sprite.
        Font* Face = nullptr;
        uint32_t Index = 0;
        /// The first code point that it stands for.
        uint32_t Cluster = 0;
        float Advance = 0;
        Vector2 Offset{};
        bool Thicken = false;
    };

    /// What a line may do just before a code point.
    enum class Break : uint8_t { Never, InsideWord, BetweenWords };

    struct CodePoint {
        float Advance = 0;
        Break Before = Break::Never;
        bool RightToLeft = false;
    };

    /// The code points between two line feeds.
    struct Paragraph {
        size_t Begin = 0, End = 0;
        bool RightToLeft = false;
    };

    StyledText Source;
    /// Paragraph by paragraph, from left to right as if each were one long line.
    std::vector<Glyph> Glyphs;
    /// One for each code point of `Source`.
    std::vector<CodePoint> CodePoints;
    /// At least one, also for an empty text.
    std::vector<Paragraph> Paragraphs;
    Glyph Ellipsis;
};

/// `bold` sets the whole text in the bold weight.
ShapedText Shape(StyledText text, FontSet& fonts, bool bold = false);

} // namespace velmora::engine
