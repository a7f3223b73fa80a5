/*
 * Shapes marked-up text with test fonts, lays it out in a box and checks line breaks, alignment,
 * shrinking, bidirectional order, caret positions and font fallback. The helpers share _fonts,
 * _format and _text: a test changes _format first, and each LayOut replaces _text, which the later
 * checks index into. Box widths are mostly taken from WidthOf, so the expectations do not depend
 * on the exact widths of the glyphs.
 */
#include "engine/text/text_layout.h"

#include "engine/text/text_resources.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"
#include "support/test_fonts.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public EngineTest {
protected:
    TextLayout LayOut(std::string_view markup, Vector2 box) {
        _text = Shape(StyledText::FromMarkup(markup), _fonts);
        return {_text, _format, {0, 0, box.x, box.y}};
    }

    // Measures without a width limit and leaves _text alone, so it can be used while another
    // layout is being examined.
    float WidthOf(std::string_view markup) {
        return TextLayout::Measure(Shape(StyledText::FromMarkup(markup), _fonts), _format).x;
    }

    std::vector<std::string> LinesOf(std::string_view markup, Vector2 box) {
        const TextLayout layout = LayOut(markup, box);
        std::vector<std::string> lines;
        // Begin and End count code points of the source. The ellipsis is not part of the source,
        // so it is added from the line's flag.
        for (const auto& line : layout.Lines())
            lines.push_back(EncodeUtf8(_text.Source.CodePoints.substr(line.Begin, line.End - line.Begin)) +
                            (line.EndsInEllipsis ? "…" : ""));
        return lines;
    }

    /// The characters of one line from left to right.
    std::string VisualOrder(const TextLayout& layout, size_t line) const {
        // Clusters are indices into _text, so the layout must be the one LayOut made last. Glyphs
        // are matched to their line by comparing the pen's height with the baseline.
        std::u32string order;
        for (const auto& glyph : layout.Glyphs())
            if (glyph.Pen.y == layout.Lines()[line].Baseline)
                order += _text.Source.CodePoints[glyph.Shaped.Cluster];
        return EncodeUtf8(order);
    }

    FontSet _fonts = OpenFonts(TestFallbackFonts());
    TextFormat _format{.Size = 40};
    ShapedText _text;
};

TEST_F(TextLayoutTest, BreaksBetweenWordsAndInsideOneOnlyWhenItMust) {
    EXPECT_THAT(LinesOf("one two three", {WidthOf("one two"), 500}), ElementsAre("one two", "three"));
    EXPECT_THAT(LinesOf("a<br><br>b\n", {500, 500}), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(LinesOf("a mmmmm", {WidthOf("mmm"), 500}), ElementsAre("a", "mmm", "mm"));
    // Two characters would fit, but a line may not begin with the full stop, so 鞋 moves down along
    // with it.
    EXPECT_THAT(LinesOf("球鞋。画廊", {WidthOf("球鞋"), 500}), ElementsAre("球", "鞋。", "画廊"));
    // With no width at all, each line still takes one whole visible character, which may be
    // several code points.
    EXPECT_THAT(LinesOf("👍🏽🇫🇷e\u0301", {0, 0}), ElementsAre("👍🏽", "🇫🇷", "e\u0301"));
    EXPECT_THAT(LinesOf("", {-5, 0}), ElementsAre(""));
    EXPECT_FLOAT_EQ(TextLayout::Measure(Shape(StyledText::FromPlain("one two"), _fonts), _format, 100).y, 100);
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    _format.Align = TextAlign::Right;
    _format.VerticalAlign = TextVerticalAlign::Top;
    const auto right = LayOut("Hi", {300, 200}).Lines()[0];
    EXPECT_NEAR(right.Left + right.Width, 300, 0.01);
    // A baseline above 150 in a box 200 high shows that y grows upwards.
    EXPECT_GT(right.Baseline, 150);

    _format.Align = TextAlign::Center;
    _format.VerticalAlign = TextVerticalAlign::Middle;
    const auto centred = LayOut("Hi", {300, 200}).Lines()[0];
    EXPECT_NEAR(centred.Left + centred.Width / 2, 150, 0.01);
    // At size 40, 20 times CapitalHeight is half the height of a capital, so it is the middle of
    // the capitals that sits at 100.
    EXPECT_NEAR(centred.Baseline + TextLayout::CapitalHeight * 20, 100, 0.01);
}

TEST_F(TextLayoutTest, ShrinksFirstAndThenEndsInAnEllipsis) {
    _format.Overflow = TextOverflow::Ellipsis;
    EXPECT_THAT(LinesOf("one two three", {WidthOf("one two…"), 60}), ElementsAre("one two…"));
    _format.Wrap = false;
    // The box is 5 too narrow for the thumb, which must go together with its skin tone and not
    // lose the tone alone.
    EXPECT_THAT(LinesOf("ab👍🏽cd", {WidthOf("ab👍🏽…") - 5, 10}), ElementsAre("ab…"));

    const float width = WidthOf("Upgrade");
    _format.MinSize = 20;
    EXPECT_EQ(LayOut("Upgrade", {width, 60}).FontSize(), 40);
    EXPECT_NEAR(LayOut("Upgrade", {width * 0.75f, 60}).FontSize(), 30, 2);
    // Fitting the width would take a size of 40 * 0.4 = 16, below the minimum of 20, so the text
    // stays at 20 and is cut.
    const TextLayout smallest = LayOut("Upgrade", {width * 0.4f, 60});
    EXPECT_EQ(smallest.FontSize(), 20);
    EXPECT_TRUE(smallest.Lines()[0].EndsInEllipsis);
}

TEST_F(TextLayoutTest, RightToLeftTextIsOrderedLineByLine) {
    EXPECT_EQ(VisualOrder(LayOut("ab אבג cd", {900, 60}), 0), "ab גבא cd");
    // The line starts with Hebrew, so it runs from right to left as a whole, while "cd" keeps its
    // own order although the bold tag splits it.
    EXPECT_EQ(VisualOrder(LayOut("אב <b>c</b>d גד", {900, 60}), 0), "דג cd בא");
    const TextLayout wrapped = LayOut("אבג 12 דהו", {WidthOf("אבג 12"), 200});
    EXPECT_EQ(VisualOrder(wrapped, 0), "12 גבא");
    EXPECT_EQ(VisualOrder(wrapped, 1), "והד");
    EXPECT_GT(wrapped.Lines()[1].Left, 0);
}

TEST_F(TextLayoutTest, CaretPositionsAndIndicesAgreeInBothDirections) {
    for (const auto& [text, rightToLeft] : {std::pair{"ab👍🏽c", false}, {"אבג", true}}) {
        const TextLayout layout = LayOut(text, {900, 60});
        const auto& points = _text.Source.CodePoints;
        for (size_t i = 0; i < points.size(); i = CharacterEnd(points, i)) {
            const size_t next = CharacterEnd(points, i);
            EXPECT_EQ(layout.CaretPosition(_text, next).x < layout.CaretPosition(_text, i).x, rightToLeft);
            // The point is moved off the exact caret by 3, so the lookup has to find the nearest
            // position.
            EXPECT_EQ(layout.CaretIndexAt(_text, layout.CaretPosition(_text, next) + 3.0f), next);
        }
    }
}

TEST_F(TextLayoutTest, OpensFallbackFontsOnlyForCharactersThatNeedThem) {
    LayOut("Café <b>Привет</b> 100% <sprite=5>\t\x01", {900, 60});
    EXPECT_EQ(_fonts.OpenFallbackCount(), 0u);

    const TextLayout astronaut = LayOut("👩\u200D🚀", {900, 60});
    EXPECT_EQ(_fonts.OpenFallbackCount(), 1u);
    // The joined sequence must become a single glyph, not a woman beside a rocket.
    ASSERT_EQ(astronaut.Glyphs().size(), 1u);
    EXPECT_TRUE(astronaut.Glyphs()[0].Shaped.Face->HasColor());
    EXPECT_NEAR(astronaut.Lines()[0].Width, 48, 5);

    const TextLayout mixed = LayOut("球 مرحبا", {900, 60});
    for (const auto& glyph : mixed.Glyphs())
        EXPECT_NE(glyph.Shaped.Index, 0u);
}

TEST_F(TextLayoutTest, SurvivesCharactersFromAllOverUnicode) {
    std::u32string text = U"a\uFFFF \U0010FFFF\u202E\u2067\r";
    // The stride of 97 also lands on surrogates, which are not characters, and on unassigned code
    // points.
    for (char32_t c = 0; c < 0x20000; c += 97)
        text += c;
    EXPECT_GT(LayOut(EncodeUtf8(text), {400, 60}).Lines().size(), 50u);
}

TEST_F(TextLayoutTest, AMissingFontFileCostsOnlyItsCharacters) {
    FontSet fonts = OpenFonts({"no such font.ttf"});
    EXPECT_EQ(&fonts.For(U"球", false), &fonts.Primary(false));
}

} // namespace
} // namespace velmora::engine
