/*
 * Turns styled text into glyphs with widths in ems, one paragraph at a time. For each paragraph it
 * finds the direction levels and the places where a line may break, then cuts the text into runs
 * of one font, script and level, puts the runs in visual order and lets HarfBuzz shape them.
 * Glyphs are appended to the shared result from left to right, while widths, breaks and directions
 * are stored per code point, so that lines can be broken later without shaping again.
 */
#include "engine/text/shaping.h"

#include "engine/text/utf8.h"

#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <memory>

namespace velmora::engine {
namespace {

// "\r" is not among them: in "\r\n" it stays at the end of its paragraph, where `ParagraphShaper`
// masks it as a control character.
constexpr std::u32string_view ParagraphEnds = U"\n\v\f\u0085\u2028\u2029";

/// Code points that are shaped together.
struct Run {
    // Half open, and counted from the start of the paragraph, not of the whole text.
    size_t Begin, End;
    Font* Face;
    /// `HB_SCRIPT_COMMON` while it holds only digits, punctuation and the like.
    hb_script_t Script;
    /// How deep it is nested in changes of direction; odd levels run from right to left.
    int Level;
};

hb_script_t ScriptOf(char32_t c) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    // Combining marks inherit their script. Counted as common, they join the run of their
    // neighbours instead of cutting it.
    return script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? HB_SCRIPT_COMMON : script;
}

/// From reading order to left-to-right order, by rule L2 of the Unicode bidirectional algorithm.
void OrderVisually(std::vector<Run>& runs) {
    // `runs` must not be empty, or there is no maximum. Runs A, B, C with levels 1, 2, 2 become A,
    // C, B at level 2 and B, C, A at level 1, so the nested pair keeps its own order.
    for (int level = std::ranges::max(runs, {}, &Run::Level).Level; level > 0; --level) {
        const auto nested = [level](const Run& run) { return run.Level >= level; };
        for (auto end = runs.begin(); end != runs.end();) {
            const auto begin = std::find_if(end, runs.end(), nested);
            end = std::find_if_not(begin, runs.end(), nested);
            std::reverse(begin, end);
        }
    }
}

class ParagraphShaper {
public:
    // `_points` looks into `result.CodePoints`, which must have its full size before this and must
    // not grow while the shaper lives. `_text` is a copy, so masking leaves the source as it was;
    // each mask is one code point for one, which keeps the indices equal.
    ParagraphShaper(ShapedText& result, size_t begin, size_t end)
        : _result(result), _begin(begin), _text(result.Source.CodePoints, begin, end - begin),
          _points(std::span(result.CodePoints).subspan(begin, end - begin)) {
        // No font draws control characters: a tab becomes a space, the others a joiner without width.
        for (char32_t& c : _text)
            if (c < ' ' || (c >= 0x7F && c < 0xA0))
                c = c == '\t' ? U' ' : U'\u2060';
        _units.assign(_text.begin(), _text.end());
    }

    void Shape(FontSet& fonts, bool bold) {
        // The entry comes first, because `FindDirections` writes to the last paragraph, and an
        // empty paragraph needs one too.
        _result.Paragraphs.push_back({_begin, _begin + _text.size()});
        if (_text.empty())
            return;
        FindDirections();
        FindBreaks();
        std::vector<Run> runs = FindRuns(fonts, bold);
        OrderVisually(runs);
        for (const Run& run : runs)
            AddGlyphs(run, bold, run.Face == &fonts.Primary(true));
    }

private:
    const StyledText::Style& StyleAt(size_t index) const { return _result.Source.Styles[_begin + index]; }

    void FindDirections() {
        const auto length = static_cast<FriBidiStrIndex>(_units.size());
        std::vector<FriBidiCharType> types(_units.size());
        std::vector<FriBidiBracketType> brackets(_units.size());
        fribidi_get_bidi_types(_units.data(), length, types.data());
        fribidi_get_bracket_types(_units.data(), length, types.data(), brackets.data());
        // A neutral direction asks FriBidi to take it from the text; the call below writes back
        // what it found.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        _levels.resize(_units.size());
        // Zero reports a failure. The paragraph is then treated as running from left to right
        // throughout.
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, _levels.data()))
            std::ranges::fill(_levels, 0);
        _result.Paragraphs.back().RightToLeft = FRIBIDI_IS_RTL(direction);
        for (size_t i = 0; i < _levels.size(); ++i)
            _points[i].RightToLeft = _levels[i] % 2 != 0;
    }

    void FindBreaks() {
        [[maybe_unused]] static const bool ready = (init_linebreak(), true);
        // The library tells what may happen after a code point, while `Before` belongs to the next
        // one, hence `i - 1` below.
        std::string after(_text.size(), 0);
        // Old versions of the library know no emoji and abort on flags and on U+FFFF. All break as ideographs do.
        std::vector<uint32_t> units = _units;
        std::ranges::replace_if(
            units, [](uint32_t c) { return c == 0xFFFF || (c >= 0x1F000 && c <= 0x1FAFF); }, U'一');
        set_linebreaks_utf32(units.data(), units.size(), nullptr, after.data());
        // Visits the starts of characters except the first. Code points inside a character, such
        // as combining marks, keep `Never`, so no line is broken there.
        for (size_t i = CharacterEnd(_text, 0); i < _text.size(); i = CharacterEnd(_text, i))
            _points[i].Before =
                after[i - 1] == LINEBREAK_ALLOWBREAK ? ShapedText::Break::BetweenWords : ShapedText::Break::InsideWord;
    }

    std::vector<Run> FindRuns(FontSet& fonts, bool bold) const {
        std::vector<Run> runs;
        // Goes by whole characters, so that a letter and its marks get one font and stay in one
        // run.
        for (size_t begin = 0; begin < _text.size(); begin = runs.back().End) {
            const size_t end = CharacterEnd(_text, begin);
            const StyledText::Style& style = StyleAt(begin);
            // A sprite asks for the font of a space, so its placeholder does not call for a font
            // that has U+FFFC.
            const auto character = style.Sprite >= 0 ? U" " : std::u32string_view(_text).substr(begin, end - begin);
            const Run next{begin, end, &fonts.For(character, bold || style.Bold), ScriptOf(_text[begin]),
                           _levels[begin]};

            Run* last = runs.empty() ? nullptr : &runs.back();
            // In "1. a, б" the run starts as common, turns Latin at "a" and takes the comma and
            // the blank along; "б" has another script and starts a new run.
            if (last && last->Face == next.Face && last->Level == next.Level &&
                (last->Script == next.Script || last->Script == HB_SCRIPT_COMMON || next.Script == HB_SCRIPT_COMMON)) {
                last->End = end;
                if (next.Script != HB_SCRIPT_COMMON)
                    last->Script = next.Script;
            } else {
                runs.push_back(next);
            }
        }
        return runs;
    }

    void AddGlyphs(const Run& run, bool bold, bool faceIsBold) {
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        // HarfBuzz gets the whole paragraph with the run marked in it. It can then join letters
        // across the run's edges, and the clusters it returns count from the start of the
        // paragraph.
        hb_buffer_add_utf32(buffer.get(), _units.data(), static_cast<int>(_units.size()),
                            static_cast<unsigned>(run.Begin), static_cast<int>(run.End - run.Begin));
        hb_buffer_set_script(buffer.get(), run.Script);
        hb_buffer_set_direction(buffer.get(), run.Level % 2 != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        Font& font = *run.Face;
        hb_shape(font.Shaper(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* shapes = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            ShapedText::Glyph glyph{.Cluster = static_cast<uint32_t>(_begin + shapes[i].cluster)};
            if (const StyledText::Style& style = StyleAt(shapes[i].cluster); style.Sprite >= 0) {
                glyph.Advance = ShapedText::SpriteSize;
            } else {
                glyph.Face = &font;
                glyph.Index = shapes[i].codepoint;
                glyph.Advance = font.ShapedToEms(positions[i].x_advance);
                glyph.Offset = {font.ShapedToEms(positions[i].x_offset), font.ShapedToEms(positions[i].y_offset)};
                // Bold is imitated where it is wanted but the run's font is not the bold primary
                // one, as with a fallback font.
                glyph.Thicken = (bold || style.Bold) && !faceIsBold && !font.HasColor();
            }
            // The width of a cluster goes to its first code point and the others keep 0. If "fi"
            // is drawn as one glyph of 0.5 em, "f" has 0.5 and "i" has 0.
            _points[shapes[i].cluster].Advance += glyph.Advance;
            _result.Glyphs.push_back(glyph);
        }
    }

    ShapedText& _result;
    size_t _begin;
    std::u32string _text;
    std::span<ShapedText::CodePoint> _points;
    std::vector<uint32_t> _units;
    std::vector<FriBidiLevel> _levels;
};

ShapedText::Glyph EllipsisOf(Font& font) {
    hb_codepoint_t index = 0;
    // When the font lacks the character, the index stays 0, which is the font's glyph for missing
    // characters.
    hb_font_get_nominal_glyph(font.Shaper(), U'…', &index);
    return {
        .Face = &font, .Index = index, .Advance = font.ShapedToEms(hb_font_get_glyph_h_advance(font.Shaper(), index))};
}

} // namespace

ShapedText Shape(StyledText text, FontSet& fonts, bool bold) {
    ShapedText result{std::move(text)};
    const std::u32string& points = result.Source.CodePoints;
    result.CodePoints.resize(points.size());
    // With `<=`, an empty text still gets one paragraph and "a\n" gets two, the second one empty.
    // The separators belong to no paragraph and keep a width of 0.
    for (size_t begin = 0; begin <= points.size();) {
        const size_t end = std::min(points.find_first_of(ParagraphEnds, begin), points.size());
        ParagraphShaper(result, begin, end).Shape(fonts, bold);
        begin = end + 1;
    }
    result.Ellipsis = EllipsisOf(fonts.Primary(bold));
    return result;
}

} // namespace velmora::engine
