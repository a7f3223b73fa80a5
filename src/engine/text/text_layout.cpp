/*
 * Breaks shaped text into lines, fits them to a box and gives each glyph its place. Breaking and
 * fitting work in ems, so a smaller font simply means more room, and the text is not shaped again.
 * Once size and lines are settled, `AlignLines` turns the widths into the box's units, and
 * `PlaceGlyphs` then hands the glyphs out to the lines by cluster. The caret methods read the
 * finished lines and glyphs and need the same `ShapedText` that was laid out.
 */
#include "engine/text/text_layout.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace velmora::engine {
namespace {

using Line = TextLayout::Line;
using Break = ShapedText::Break;

/// In ems. A box that was sized from `Measure` must hold the text in spite of rounding.
constexpr float Tolerance = 0.01f;
// With the rounding down in the constructor, 36 goes to 34, 32 and 30.
constexpr float ShrinkStep = 0.96f;

/// Lines whose widths are still in ems.
struct BrokenText {
    std::vector<Line> Lines;
    bool SplitAWord = false;

    // Needs at least one line, which `BreakLines` gives even for an empty text.
    float Widest() const { return std::ranges::max(Lines, {}, &Line::Width).Width; }
};

bool IsSpaceAt(const ShapedText& text, size_t index) {
    return IsWhiteSpace(text.Source.CodePoints[index]);
}

float WidthOf(const ShapedText& text, size_t begin, size_t end) {
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += text.CodePoints[i].Advance;
    return width;
}

void TrimEnd(const ShapedText& text, Line& line) {
    // Only the shown range shrinks. `PlaceGlyphs` later leaves out the glyphs of these blanks, as
    // they lie in no line.
    while (line.End > line.Begin && IsSpaceAt(text, line.End - 1))
        line.Width -= text.CodePoints[--line.End].Advance;
}

/// Where the line after the one that starts at `begin` starts. Every line takes at least one character.
size_t NextLineStart(const ShapedText& text, size_t begin, size_t end, float room) {
    // The last places seen where a line may break: between words, and between any two characters.
    size_t word = begin, character = begin;
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        const auto& point = text.CodePoints[i];
        if (point.Before == Break::BetweenWords)
            word = i;
        if (point.Before != Break::Never)
            character = i;
        width += point.Advance;
        // Blanks may hang over the edge without causing a break. With 0.5 em for each character
        // and room for 2, "ab cd" overflows at "d" and breaks before "c", while "abcde" has no
        // word break and is split before "e".
        if (width > room + Tolerance && character > begin && !IsSpaceAt(text, i))
            return word > begin ? word : character;
    }
    return end;
}

BrokenText BreakLines(const ShapedText& text, bool wrap, float room) {
    BrokenText result;
    for (const auto& paragraph : text.Paragraphs) {
        size_t begin = paragraph.Begin;
        // The body runs once even for an empty paragraph, which thus becomes an empty line.
        do {
            const size_t end = wrap ? NextLineStart(text, begin, paragraph.End, room) : paragraph.End;
            Line line{begin, end, 0, 0, WidthOf(text, begin, end), paragraph.RightToLeft};
            // Blanks go where a line was wrapped, or where they hang over the edge. Others at the
            // end of a paragraph stay, so a caret can stand after them.
            if (end < paragraph.End || (wrap && line.Width > room))
                TrimEnd(text, line);
            result.SplitAWord |= end < paragraph.End && text.CodePoints[end].Before == Break::InsideWord;
            result.Lines.push_back(line);
            // Goes on from the untrimmed end, so that trimmed blanks do not open the next line.
            begin = end;
        } while (begin < paragraph.End);
    }
    return result;
}

void EndInEllipsis(const ShapedText& text, Line& line, float room) {
    // Takes off whole characters: the inner loop goes on while it stands inside one. With a width
    // of 5, room for 4, an ellipsis of 0.8 and characters of 0.5, four are dropped, as 3 + 0.8
    // fits. The line may end up with nothing but the ellipsis.
    while (line.End > line.Begin && line.Width + text.Ellipsis.Advance > room + Tolerance) {
        do
            line.Width -= text.CodePoints[--line.End].Advance;
        while (line.End > line.Begin && text.CodePoints[line.End].Before == Break::Never);
    }
    TrimEnd(text, line);
    line.Width += text.Ellipsis.Advance;
    line.EndsInEllipsis = true;
}

/// A box always holds one line, however low it is.
size_t LinesThatFit(float height, float lineHeight) {
    // The tolerance keeps a line that rounding would lose: 99.9 / 50 is 1.998 and still counts as
    // 2.
    return static_cast<size_t>(std::max(1, TruncateToInt(height / lineHeight + Tolerance)));
}

/// Left and top are 0, the middle is a half.
template <class Alignment>
float Fraction(Alignment alignment) {
    // Rests on the order of the enumerators: the values 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Rect box)
    : _fontSize(std::max(format.Size, 1.0f)) {
    // Both limits read `_fontSize` afresh at each call. A width of 360 is 10 ems at size 36 and 12
    // ems at size 30.
    const auto room = [&] { return box.Width / _fontSize; };
    const auto lineLimit = [&] { return LinesThatFit(box.Height, format.LineHeight * _fontSize); };

    BrokenText broken = BreakLines(text, format.Wrap, room());
    // A split word, too many lines or too wide a line each cause another step. At `MinSize` the
    // loop ends, whether the text fits or not.
    while (format.MinSize > 0 && _fontSize > format.MinSize &&
           (broken.SplitAWord || broken.Lines.size() > lineLimit() || broken.Widest() > room() + Tolerance)) {
        _fontSize = std::max(format.MinSize, std::floor(_fontSize * ShrinkStep));
        broken = BreakLines(text, format.Wrap, room());
    }
    _lines = std::move(broken.Lines);

    if (format.Overflow == TextOverflow::Ellipsis) {
        // Surplus lines go first, and the last one left gets the ellipsis even if it is short. Its
        // flag keeps the loop below from adding a second one.
        if (_lines.size() > lineLimit()) {
            _lines.resize(lineLimit());
            EndInEllipsis(text, _lines.back(), room());
        }
        for (Line& line : _lines)
            if (!line.EndsInEllipsis && line.Width > room() + Tolerance)
                EndInEllipsis(text, line, room());
    }
    // Must follow all the comparisons in ems, as it rescales the widths, and must precede
    // `PlaceGlyphs`, which needs `Left` and `Baseline`.
    AlignLines(format, box);
    PlaceGlyphs(text);
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
    const float size = std::max(format.Size, 1.0f);
    const BrokenText broken = BreakLines(text, format.Wrap, width / size);
    return Vector2(broken.Widest(), static_cast<float>(broken.Lines.size()) * format.LineHeight) * size;
}

void TextLayout::AlignLines(const TextFormat& format, Rect box) {
    const float lineHeight = format.LineHeight * _fontSize;
    const float spare = box.Height - lineHeight * static_cast<float>(_lines.size());
    // The y axis points up. At size 40 with a line height of 50, one line in the middle of a box
    // 150 high has its baseline 50 + 39.54 below the top; a capital of 29.08 is then centred at
    // 75.
    float baseline =
        box.Max().y - spare * Fraction(format.VerticalAlign) - (lineHeight + CapitalHeight * _fontSize) / 2;
    // Taken before the loop, while all the widths are still in ems.
    const float widest = std::ranges::max(_lines, {}, &Line::Width).Width * _fontSize;
    for (Line& line : _lines) {
        line.Width *= _fontSize;
        // A left-aligned block stays at the left, but its right-to-left lines start together, at its right edge.
        const bool mirrored = line.RightToLeft && format.Align == TextAlign::Left;
        line.Left = box.X + (mirrored ? widest - line.Width : (box.Width - line.Width) * Fraction(format.Align));
        line.Baseline = baseline;
        baseline -= lineHeight;
    }
}

void TextLayout::PlaceGlyphs(const ShapedText& text) {
    std::vector<float> pens;
    const auto place = [&](const ShapedText::Glyph& glyph, size_t line) {
        _glyphs.push_back({glyph, {pens[line], _lines[line].Baseline}});
        pens[line] += glyph.Advance * _fontSize;
    };
    // Pens move from left to right, so the ellipsis of a right-to-left line must be placed before
    // its glyphs, and that of a left-to-right line after them.
    const auto placeEllipses = [&](bool rightToLeft) {
        for (size_t i = 0; i < _lines.size(); ++i) {
            if (!_lines[i].EndsInEllipsis || _lines[i].RightToLeft != rightToLeft)
                continue;
            // It takes the style of the character before it.
            ShapedText::Glyph ellipsis = text.Ellipsis;
            // The lower bound of 1 keeps an `End` of 0 from wrapping around.
            ellipsis.Cluster = static_cast<uint32_t>(std::max<size_t>(_lines[i].End, 1) - 1);
            place(ellipsis, i);
        }
    };

    for (const Line& line : _lines)
        pens.push_back(line.Left);
    placeEllipses(true);
    // The glyphs of one line keep the order that they have in the unbroken paragraph, whichever way it runs.
    for (const ShapedText::Glyph& glyph : text.Glyphs) {
        const auto line = std::ranges::upper_bound(_lines, size_t{glyph.Cluster}, {}, &Line::End);
        if (line != _lines.end() && line->Begin <= glyph.Cluster)
            place(glyph, static_cast<size_t>(line - _lines.begin()));
    }
    placeEllipses(false);
}

Vector2 TextLayout::CaretPosition(const ShapedText& text, size_t index) const {
    // Where one line ends and the next begins at the same index, the caret goes to the next.
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, index, {}, &Line::Begin));
    const Glyph* before = nullptr;
    for (const Glyph& glyph : _glyphs) {
        const size_t cluster = glyph.Shaped.Cluster;
        // The strict comparison keeps the first, leftmost glyph of a cluster. Its pen is the
        // cluster's left edge, to which the width of the whole cluster is added below.
        if (cluster >= line.Begin && cluster < index && (!before || cluster > before->Shaped.Cluster))
            before = &glyph;
    }
    if (!before)
        return {line.Left + (line.RightToLeft ? line.Width : 0), line.Baseline};
    // The caret follows the character before it, as the next one typed will.
    const auto& point = text.CodePoints[before->Shaped.Cluster];
    return {before->Pen.x + (point.RightToLeft ? 0 : point.Advance * _fontSize), line.Baseline};
}

size_t TextLayout::CaretIndexAt(const ShapedText& text, Vector2 point) const {
    // Lowered by half a capital, so that the point is compared with the middle of the letters and
    // not with their baseline.
    const float y = point.y - CapitalHeight * _fontSize / 2;
    const Line& line = *std::ranges::min_element(_lines, {}, [y](const Line& l) { return std::abs(l.Baseline - y); });
    size_t nearest = line.Begin;
    float distance = Unbounded;
    for (size_t i = line.Begin; i <= line.End; ++i) {
        // The inside of a character is no place for a caret; both ends of the line are.
        if (i > line.Begin && i < line.End && text.CodePoints[i].Before == Break::Never)
            continue;
        if (const float d = std::abs(CaretPosition(text, i).x - point.x); d < distance) {
            distance = d;
            nearest = i;
        }
    }
    return nearest;
}

} // namespace velmora::engine
