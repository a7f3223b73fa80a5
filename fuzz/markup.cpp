// Rich text as players and servers write it, through the markup's parser, the shaping and the layout in boxes of
// several shapes and formats. Nothing is drawn.

#include "engine/text/text_layout.h"
#include "engine/text/text_resources.h"
#include "engine/text/utf8.h"
#include "support/fuzz_runtime.h"
#include "support/test_fonts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

namespace velmora {
namespace {

using namespace engine;

// Styles run parallel to the code points, and Sprite is an index into Sprites. The signed size
// lets a negative index pass; compared with an unsigned size, -1 would become a huge number and
// fail. With no sprites, only negative indexes pass.
void CheckStyled(const StyledText& styled) {
    fuzz::Check(styled.Styles.size() == styled.CodePoints.size(), "a code point has no style");
    for (const StyledText::Style& style : styled.Styles)
        fuzz::Check(style.Sprite < std::ssize(styled.Sprites), "a style names a sprite that is not there");
}

// An empty line, with Begin equal to End, is allowed. NaN and infinity both fail the isfinite
// checks.
void CheckLayout(const ShapedText& shaped, const TextLayout& layout) {
    const size_t count = shaped.Source.CodePoints.size();
    for (const TextLayout::Line& line : layout.Lines()) {
        fuzz::Check(line.Begin <= line.End && line.End <= count, "a line lies outside the text");
        fuzz::Check(std::isfinite(line.Left) && std::isfinite(line.Baseline) && std::isfinite(line.Width),
                    "a line is placed nowhere");
    }
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        fuzz::Check(std::isfinite(glyph.Pen.x) && std::isfinite(glyph.Pen.y), "a glyph is placed nowhere");
    // Start, middle and end: 0, 2 and 5 for five code points, and 0 three times for an empty text.
    // Each position is fed back into the hit test, which must land within the text but not
    // necessarily on the same index.
    for (const size_t index : {size_t(0), count / 2, count}) {
        const Vector2 caret = layout.CaretPosition(shaped, index);
        fuzz::Check(std::isfinite(caret.x) && std::isfinite(caret.y), "a caret is placed nowhere");
        fuzz::Check(layout.CaretIndexAt(shaped, caret) <= count, "a caret lies outside the text");
    }
}

} // namespace
} // namespace velmora

// The provider takes the numeric choices from the end of the data, and what remains at the front
// is the markup. Adding or reordering a choice therefore changes what existing inputs mean.
// Used-up data yields the lowest or first choice: an empty input gives size 8, left, top, no
// wrapping and a box of 0 by 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora::engine;
    velmora::fuzz::StartEngine();
    // Opened on the first input and shared by all later ones; never destroyed.
    static FontSet& fonts = *new FontSet(OpenFonts(velmora::TestFallbackFonts()));

    FuzzedDataProvider input(data, size);
    TextFormat format;
    format.Size = input.ConsumeIntegralInRange(8, 96);
    // Half the size, such as 48 for 96, or 0.
    format.MinSize = input.ConsumeBool() ? format.Size / 2 : 0;
    format.Align = input.PickValueInArray({TextAlign::Left, TextAlign::Center, TextAlign::Right});
    format.VerticalAlign =
        input.PickValueInArray({TextVerticalAlign::Top, TextVerticalAlign::Middle, TextVerticalAlign::Bottom});
    format.Wrap = input.ConsumeBool();
    format.Overflow = input.ConsumeBool() ? TextOverflow::Ellipsis : TextOverflow::Visible;
    const bool bold = input.ConsumeBool();
    const float width = input.PickValueInArray({0.0f, 1.0f, 40.0f, 300.0f, 1920.0f});
    const float height = input.PickValueInArray({0.0f, 20.0f, 120.0f, 1080.0f});
    const std::string markup = input.ConsumeRemainingBytesAsString();

    const StyledText styled = StyledText::FromMarkup(markup);
    velmora::CheckStyled(styled);
    // The result is dropped; the call only runs the conversion on styled text.
    styled.Plain();
    const ShapedText shaped = Shape(styled, fonts, bold);
    // This holds for empty markup too.
    velmora::fuzz::Check(!shaped.Paragraphs.empty(), "a shaped text has no paragraph");
    velmora::fuzz::Check(shaped.CodePoints.size() == styled.CodePoints.size(), "shaping lost code points");
    velmora::CheckLayout(shaped, TextLayout(shaped, format, {0, 0, width, height}));
    // Width 0 selects the overload that takes no width.
    const Vector2 needed = width > 0 ? TextLayout::Measure(shaped, format, width) : TextLayout::Measure(shaped, format);
    velmora::fuzz::Check(std::isfinite(needed.x) && std::isfinite(needed.y), "a text needs endless room");

    // What a player wrote shows as it is, once made literal.
    const StyledText literal = StyledText::FromMarkup(Literal(markup));
    // The input may be any bytes, so the expected text goes through the same decoding and
    // encoding. A lone byte 0xFF, never valid in UTF-8, could not be expected back unchanged.
    velmora::fuzz::Check(literal.Plain() == EncodeUtf8(DecodeUtf8(markup)), "a literal text does not show as written");
    velmora::fuzz::Check(literal.Sprites.empty(), "a literal text shows a sprite");
    return 0;
}
