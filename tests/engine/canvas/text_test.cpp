/*
 * Renders a single text on black and judges it by the captured pixels, the text that is shown and
 * the measured height. Show spawns the canvas and steps a frame, so layout is done when a test
 * receives the text. Changes made after that reach the layout with the next Step.
 */
#include "engine/canvas/text.h"

#include "engine/base/global.h"
#include "engine/base/platform.h"
#include "engine/text/text_resources.h"
#include "support/render_test.h"
#include "support/test_fonts.h"

#include <algorithm>

namespace velmora::engine {
namespace {

class TextTest : public RenderTest {
protected:
    TextTest() { Host().FallbackFonts = TestFallbackFonts(); }

    /// A text in a box of 600 x 200 on black.
    Text& Show(const std::string& fields) {
        // The fields start with the whole Text object and may go on with further components, as
        // the SizeFitter test does.
        SceneObject& canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {}, "Image": {"color": "#000"}},
            "children": [{"rect": {"size": [600, 200]}, "components": {"Text": )" +
                                    fields + "}}]}");
        Step();
        return *canvas.GetComponentInChildren<Text>();
    }

    template <class Predicate>
    auto CountPixels(Predicate predicate) {
        const Picture picture = Capture();
        return std::ranges::count_if(picture.Pixels(), predicate);
    }

    static bool IsRed(Pixel p) { return p.R > 200 && p.G < 60 && p.B < 60; }
    // Green may go as low as 141, which lets the orange shades of an emoji count as well.
    static bool IsYellow(Pixel p) { return p.R > 200 && p.G > 140 && p.B < 100; }
};

TEST_F(TextTest, TagsApplyOnlyWithMarkup) {
    const std::string tagged = "<color=#FF0000>Hi</color>";
    Text& plain = Show("{}");
    plain.SetText(tagged);
    EXPECT_EQ(plain.ShownText(), tagged);
    EXPECT_EQ(CountPixels(IsRed), 0);

    Text& rich = Show(R"({"markup": true})");
    rich.SetText(tagged);
    EXPECT_EQ(rich.ShownText(), "Hi");
    EXPECT_GT(CountPixels(IsRed), 20);
}

TEST_F(TextTest, EmojiAndSpritesKeepTheirColoursAndFadeWithTheText) {
    // The text is blue, so a picture tinted with the text's colour would lose its red and green
    // and fail the check for yellow.
    Text& text = Show(R"({"markup": true, "color": "#0000FF"})");
    for (const char* yellow : {"😀", "<sprite=5>", "<sprite name=\"GUI_IC_Rate_Small\" color=#FFFF00>"}) {
        text.SetText(yellow);
        text.SetAlpha(1);
        EXPECT_GT(CountPixels(IsYellow), 50) << yellow;
        // On black, 0.3 turns a full 255 into about 77, far below the 200 that a yellow pixel
        // needs.
        text.SetAlpha(0.3f);
        EXPECT_EQ(CountPixels(IsYellow), 0) << yellow;
    }
    text.SetText("<sprite name=\"unknown\">");
    EXPECT_EQ(CountPixels([](Pixel p) { return p.B > 0; }), 0);
}

TEST_F(TextTest, AFitterFollowsTheWrappedHeight) {
    Text& text = Show(R"({"size": 40, "lineHeight": 1.5, "text": "One line"}, "SizeFitter": {"height": true})");
    EXPECT_FLOAT_EQ(text.RectTransform().Size().y, 60);
    text.SetText("A message that is too long for one line of this box");
    // The preferred height follows the new text at once, two lines of 40 x 1.5 = 60, while the
    // rectangle waits for the fitter in the next step.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 120);
    Step();
    EXPECT_FLOAT_EQ(text.RectTransform().Size().y, 120);
}

TEST_F(TextTest, ScalingAddsFewGlyphsAndEndsSharp) {
    Text& text = Show(R"({"size": 90, "text": "HELLO"})");
    const GlyphAtlas& atlas = Global<TextResources>().Atlas;
    for (int frame = 0; frame <= 60; ++frame) {
        text.Transform().SetLocalScale(Vector3(0.5f + 1.2f * static_cast<float>(frame) / 60));
        Step();
        Draw();
    }
    // HELLO has four different letters, so a new glyph size in each of the 61 frames would make
    // 244 glyphs. Fewer than 25 allows six sizes per letter.
    EXPECT_LT(atlas.GlyphCount(), 25u);

    Step();
    const Picture settled = Capture();
    Step();
    EXPECT_FALSE(Draw());
    // The last scale was 0.5 + 1.2 = 1.7, and this text has the same dimensions without scaling:
    // 90 x 1.7 = 153, 600 x 1.7 = 1020 and 200 x 1.7 = 340. Equal pixels prove that the scaled
    // text ended with glyphs of its real size.
    Show(R"({"size": 153, "text": "HELLO", "wrap": false})").RectTransform().SetSize({1020, 340});
    const Picture unscaled = Capture();
    EXPECT_TRUE(std::ranges::equal(settled.Pixels(), unscaled.Pixels()));

    LoseSurface();
    const Picture restored = Capture();
    EXPECT_TRUE(std::ranges::equal(restored.Pixels(), unscaled.Pixels()));
}

} // namespace
} // namespace velmora::engine
