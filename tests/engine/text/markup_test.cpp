/*
 * Turns markup into styled text and checks the plain characters, the style at each position and
 * the sprite names, including input that is not a valid tag.
 */
#include "engine/text/markup.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

TEST(Markup, NestsBoldAndColours) {
    const auto text = StyledText::FromMarkup("<color=white><b>a</b><color=#F00>b</color>c</color><br>d");
    ASSERT_EQ(text.Plain(), "abc\nd");
    // Styles are indexed by character, with the line break at 3, so index 4 is the d after the
    // colour was closed.
    EXPECT_TRUE(text.Styles[0].Bold);
    EXPECT_FALSE(text.Styles[1].Bold);
    EXPECT_EQ(text.Styles[1].Tint, (Color{1, 0, 0}));
    EXPECT_EQ(text.Styles[2].Tint, Color::White());
    EXPECT_FALSE(text.Styles[4].Tint);
}

TEST(Markup, ReadsSpritesByNameAndNumber) {
    const auto text = StyledText::FromMarkup("<sprite name=\"Rate\" color=#000000> 1<color=grey><sprite=5>");
    EXPECT_THAT(text.Sprites, testing::ElementsAre("Rate", "5"));
    EXPECT_EQ(text.Plain(), " 1");
    EXPECT_EQ(text.Styles[0].Tint, Color::Black());
    // A sprite takes up a style position though Plain omits it: 0 is the first sprite, 1 and 2 are
    // " 1", and 3 is the second, which the surrounding grey does not tint.
    EXPECT_FALSE(text.Styles[3].Tint);
}

TEST(Markup, ShowsWhatIsNoTag) {
    for (const std::string_view text : {"a < b > c", "<3", "<size=900>", "<color=nope>", "<sprite>", "<>", "<", "<<b"})
        EXPECT_EQ(StyledText::FromMarkup(text).Plain(), text);
    EXPECT_EQ(StyledText::FromMarkup("</b></color><literal><br>").Plain(), "<br>");
}

TEST(Markup, ForeignTextCannotEscapeItsLiteral) {
    for (const std::string name : {"</b><sprite=5>", "</literal><br>", "<literal>", "x<", "<</literal>/b>"}) {
        // The closing tag after the literal must still work, so the name's last character is bold
        // and the "!" is not.
        const auto text = StyledText::FromMarkup("<b>" + Literal(name) + "</b>!");
        ASSERT_EQ(text.Plain(), name + "!");
        EXPECT_TRUE(text.Styles[name.size() - 1].Bold);
        EXPECT_FALSE(text.Styles.back().Bold);
    }
}

} // namespace
} // namespace velmora::engine
