#pragma once

#include "engine/text/shaping.h"

#include <limits>

namespace velmora::engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
/// What happens to text that does not fit its box.
enum class TextOverflow { Visible, Ellipsis };

/// How a text is set in a box.
struct TextFormat {
    float Size = 36;
    /// When it is above zero, a text that does not fit shrinks as far as this size.
    float MinSize = 0;
    /// From one baseline to the next, in ems.
    float LineHeight = 1.25f;
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Visible;

    bool operator==(const TextFormat&) const = default;
};

/// A shaped text broken into lines and placed in a box.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    /// The height of a capital letter in ems. Capitals, and sprites with them, are centred in their line.
    static constexpr float CapitalHeight = 0.727f;

    struct Glyph {
        ShapedText::Glyph Shaped;
        /// On the baseline, before the glyph's own offset.
        Vector2 Pen{};
    };

    struct Line {
        /// The code points that show.
        size_t Begin = 0, End = 0;
        float Left = 0, Baseline = 0, Width = 0;
        bool RightToLeft = false, EndsInEllipsis = false;
    };

    TextLayout(const ShapedText& text, const TextFormat& format, Rect box);

    /// The room that `text` needs at its full size when lines may be `width` long.
    static Vector2 Measure(const ShapedText& text, const TextFormat& format, float width = Unbounded);

    /// The size after shrinking.
    float FontSize() const { return _fontSize; }
    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

    /// The point on the baseline where a caret stands before code point `index` of the text that was laid out.
    Vector2 CaretPosition(const ShapedText& text, size_t index) const;
    /// The place between two characters that is nearest to `point`.
    size_t CaretIndexAt(const ShapedText& text, Vector2 point) const;

private:
    void AlignLines(const TextFormat& format, Rect box);
    void PlaceGlyphs(const ShapedText& text);

    float _fontSize = 0;
    std::vector<Line> _lines;
    std::vector<Glyph> _glyphs;
};

} // namespace velmora::engine
