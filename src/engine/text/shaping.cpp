#include "engine/text/shaping.h"

#include "engine/text/utf8.h"

#include <hb.h>
#include <linebreak.h>
#include <raqm.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace velmora::engine {
namespace {

constexpr std::u32string_view ParagraphEnds = U"\n\v\f\u0085\u2028\u2029";

/// None for digits, punctuation and whatever else takes the direction of its neighbours.
std::optional<bool> IsRightToLeft(char32_t c) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
        return std::nullopt;
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

class ParagraphShaper {
public:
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
        const bool rightToLeft = FindDirections();
        _result.Paragraphs.push_back({_begin, _begin + _text.size(), rightToLeft});
        if (_text.empty())
            return;
        FindBreaks();
        ChooseFonts(fonts, bold);
        AddGlyphs(fonts, bold, rightToLeft);
    }

private:
    const StyledText::Style& StyleAt(size_t index) const { return _result.Source.Styles[_begin + index]; }

    /// Gives the direction of the whole paragraph, which is that of its first letter.
    bool FindDirections() {
        const auto letter = std::ranges::find_if(_text, [](char32_t c) { return IsRightToLeft(c).has_value(); });
        const bool paragraph = letter != _text.end() && *IsRightToLeft(*letter);
        bool current = paragraph;
        for (size_t i = 0; i < _text.size(); ++i) {
            current = IsRightToLeft(_text[i]).value_or(current);
            _points[i].RightToLeft = current && (_text[i] < '0' || _text[i] > '9');
        }
        return paragraph;
    }

    void FindBreaks() {
        [[maybe_unused]] static const bool ready = (init_linebreak(), true);
        std::string after(_text.size(), 0);
        // Old versions of the library know no emoji and abort on flags and on U+FFFF. All break as ideographs do.
        std::vector<uint32_t> units = _units;
        std::ranges::replace_if(
            units, [](uint32_t c) { return c == 0xFFFF || (c >= 0x1F000 && c <= 0x1FAFF); }, U'一');
        set_linebreaks_utf32(units.data(), units.size(), nullptr, after.data());
        for (size_t i = CharacterEnd(_text, 0); i < _text.size(); i = CharacterEnd(_text, i))
            _points[i].Before =
                after[i - 1] == LINEBREAK_ALLOWBREAK ? ShapedText::Break::BetweenWords : ShapedText::Break::InsideWord;
    }

    void ChooseFonts(FontSet& fonts, bool bold) {
        while (_fonts.size() < _text.size()) {
            const size_t start = _fonts.size(), end = CharacterEnd(_text, start);
            const auto character =
                StyleAt(start).Sprite >= 0 ? U" " : std::u32string_view(_text).substr(start, end - start);
            _fonts.resize(end, &fonts.For(character, bold || StyleAt(start).Bold));
        }
    }

    void AddGlyphs(FontSet& fonts, bool bold, bool rightToLeft) {
        const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
        raqm_set_text(shaper.get(), _units.data(), _units.size());
        raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        // Without a language the shaper would ask the locale for one.
        raqm_set_language(shaper.get(), "und", 0, _units.size());
        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
        for (size_t start = 0, end = 0; start < _fonts.size(); start = end) {
            while (end < _fonts.size() && _fonts[end] == _fonts[start])
                ++end;
            raqm_set_freetype_face_range(shaper.get(), _fonts[start]->FaceForShaping(), start, end - start);
        }
        size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

        for (const raqm_glyph_t& shaped : std::span(glyphs, count)) {
            ShapedText::Glyph glyph{.Cluster = static_cast<uint32_t>(_begin + shaped.cluster)};
            if (const auto& style = StyleAt(shaped.cluster); style.Sprite >= 0) {
                glyph.Advance = ShapedText::SpriteSize;
            } else {
                Font& font = *_fonts[shaped.cluster];
                glyph.Face = &font;
                glyph.Index = shaped.index;
                glyph.Advance = font.ShapedToEms(shaped.x_advance);
                glyph.Offset = {font.ShapedToEms(shaped.x_offset), font.ShapedToEms(shaped.y_offset)};
                glyph.Thicken = (bold || style.Bold) && &font != &fonts.Primary(true) && !font.HasColor();
            }
            _points[shaped.cluster].Advance += glyph.Advance;
            _result.Glyphs.push_back(glyph);
        }
    }

    ShapedText& _result;
    size_t _begin;
    std::u32string _text;
    std::span<ShapedText::CodePoint> _points;
    std::vector<uint32_t> _units;
    std::vector<Font*> _fonts;
};

ShapedText::Glyph EllipsisOf(Font& font) {
    FT_Face face = font.FaceForShaping();
    const FT_UInt index = FT_Get_Char_Index(face, U'…');
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0)
        return {&font, index};
    return {.Face = &font, .Index = index, .Advance = font.ShapedToEms(static_cast<int>(face->glyph->advance.x))};
}

} // namespace

ShapedText Shape(StyledText text, FontSet& fonts, bool bold) {
    ShapedText result{std::move(text)};
    const std::u32string& points = result.Source.CodePoints;
    result.CodePoints.resize(points.size());
    for (size_t begin = 0; begin <= points.size();) {
        const size_t end = std::min(points.find_first_of(ParagraphEnds, begin), points.size());
        ParagraphShaper(result, begin, end).Shape(fonts, bold);
        begin = end + 1;
    }
    result.Ellipsis = EllipsisOf(fonts.Primary(bold));
    return result;
}

} // namespace velmora::engine
