/*
 * Checks the text helpers: UTF-8 decoding, cutting by UTF-16 length, dictionary order, placeholder
 * substitution and number formatting. Each test stands alone and compares results with tables or
 * literals.
 */
#include "engine/text/format.h"
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace velmora::engine {
namespace {

TEST(Utf8, ReadsMalformedBytesAsReplacementCharacters) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€👟")), "aé€👟");
    // Each bad byte becomes one replacement character, so the two bytes of a truncated sequence
    // give two, and the valid x after them survives.
    for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(DecodeUtf8(std::string(bad) + "x"), std::u32string(bad.size(), U'\uFFFD') + U"x");
}

TEST(Utf8, CountsAndCutsInUtf16UnitsWithoutSplittingACharacter) {
    EXPECT_EQ(Utf16Length("aé€👟"), 5u);
    const struct {
        std::string_view Text;
        size_t Units;
        std::string_view Kept;
    } cases[] = {
        {"abc", 2, "ab"},  {"abc", 9, "abc"}, {"abc", 0, ""},       {"a👟b", 2, "a"},        {"a👟b", 3, "a👟"},
        {"a👍🏽", 4, "a"}, {"🇫🇷🇩🇪", 6, "🇫🇷"}, {"ae\u0301", 2, "a"}, {"a👩\u200D🚀", 5, "a"},
    };
    // A cut falls back to the last whole visible character. The shoe takes two units, so "a👟b" cut
    // to 2 keeps "a"; each flag takes four, so 6 leaves room for one.
    for (const auto& c : cases)
        EXPECT_EQ(TruncateUtf16(c.Text, c.Units), c.Kept) << c.Text << " to " << c.Units;
}

TEST(Utf8, BlankMeansAnyWhiteSpace) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank(" \t\n\u00A0\u3000"));
    EXPECT_FALSE(IsBlank(" . "));
}

TEST(Utf8, SortsAsADictionaryDoes) {
    const std::vector<std::string> sorted = {"",       "_x",     "2",   "apple", "Apple", "apples", "Banana",
                                             "eclair", "Éclair", "fig", "Zebra", "арбуз", "Банан"};
    auto words = sorted;
    std::ranges::reverse(words);
    // The sort is stable and starts from the reverse order, so two words that wrongly compared
    // equal would stay swapped and fail the test.
    std::ranges::stable_sort(words, [](const auto& a, const auto& b) { return CompareDictionaryOrder(a, b) < 0; });
    EXPECT_EQ(words, sorted);
    EXPECT_EQ(CompareDictionaryOrder("é", "e\u0301"), 0);
}

TEST(TextFormat, SubstitutesOnlyNumberedPlaces) {
    EXPECT_EQ(Substitute("{1} {0}% {0}", {"a", "b"}), "b a% a");
    // Substituted text is not scanned again, so an argument that itself reads "{1}" comes out
    // unchanged.
    EXPECT_EQ(Substitute("{0}{1}", {"{1}", "%s"}), "{1}%s");
    EXPECT_EQ(Substitute("%n {2} {x} {{0}} {", {"a"}), "%n {2} {x} {0} {");
}

TEST(TextFormat, WritesNumbers) {
    // Rounding comes before grouping, so 999.5 becomes 1,000. Halves round away from zero,
    // trailing zeros are dropped, and a result of zero carries no minus sign.
    const std::pair<std::string, std::string_view> cases[] = {
        {FloatText(87.5f), "87.5"},
        {FloatText(0.1f), "0.1"},
        {FloatText(100), "100"},
        {FloatText(-0.0f), "0"},
        {DecimalText(1.25, 1), "1.3"},
        {DecimalText(10.04, 1), "10"},
        {DecimalText(-0.01, 1), "0"},
        {GroupedText(999.5), "1,000"},
        {GroupedText(100), "100"},
        {GroupedText(-123456), "-123,456"},
        {GroupedText(1234567), "1,234,567"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

} // namespace
} // namespace velmora::engine
