/*
 * Encodes small pictures in several formats and checks what the decoders make of them, including
 * cut, damaged and oversized files. Pictures are compared directly or as strings of letters, which
 * tolerate the loss of a JPEG and show transparency as a dot. Picture rows count from the bottom
 * while the letters and the rows given to the GIF encoder run from the top, so a decoder that
 * forgets to flip is noticed.
 */
#include "engine/image/codecs.h"
#include "engine/image/gif_reader.h"
#include "support/test_pictures.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

using test::BluePixel, test::RedPixel;

/// Red above blue, 16 x 16.
Picture Flag() {
    Picture picture(16, 16, RedPixel);
    picture.Paste(Picture(16, 8, BluePixel), 0, 0);
    return picture;
}

std::map<std::string, std::vector<uint8_t>> FlagFiles() {
    std::vector<std::string> rows(8, std::string(16, 'r'));
    rows.resize(16, std::string(16, 'b'));
    return {{"png", EncodePng(Flag())},
            {"jpeg", test::EncodeJpeg(Flag())},
            {"webp", test::EncodeWebp(Flag())},
            {"animated webp", test::EncodeAnimatedWebp({Flag(), Picture(16, 16)}, 40)},
            {"gif", test::EncodeGif(16, 16, {{rows}})}};
}

std::string Letters(const Picture& picture) {
    std::string letters;
    for (int y = picture.Height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel pixel = picture.At(x, y);
            letters += pixel.A == 0 ? '.' : pixel.R > 250 ? 'r' : pixel.G > 250 ? 'g' : pixel.B > 250 ? 'b' : '?';
        }
    return letters;
}

TEST(PictureCodecs, EveryFormatDecodesUpright) {
    for (const auto& [format, bytes] : FlagFiles())
        EXPECT_EQ(Letters(DecodePicture(bytes)), Letters(Flag())) << format;
}

TEST(PictureCodecs, ATruncatedFileIsAnErrorUnlessEveryPixelArrived) {
    for (const auto& [format, bytes] : FlagFiles())
        for (size_t length = 0; length < bytes.size(); ++length) {
            try {
                // An exact copy of the shortened length lets memory checkers notice a read past
                // the end.
                const std::vector<uint8_t> cut(bytes.data(), bytes.data() + length);
                EXPECT_EQ(DecodePicture(cut), DecodePicture(bytes)) << format << " cut to " << length;
            } catch (const PictureError&) {
            }
        }
}

TEST(PictureCodecs, RefusesJunkAndHugePicturesBeforeAllocating) {
    EXPECT_THROW(DecodePicture(std::vector<uint8_t>(100, 'x')), PictureError);
    // The one-pixel frame keeps the file tiny although its header announces 16000 x 16000 pixels,
    // about a gigabyte at four bytes each.
    EXPECT_THAT([] { DecodePicture(test::EncodeGif(16000, 16000, {{{"r"}}})); },
                testing::ThrowsMessage<PictureError>(testing::HasSubstr("16000 x 16000")));
}

TEST(PictureCodecs, JpegWithStrayBytesBetweenSegmentsStillDecodes) {
    std::vector<uint8_t> bytes = test::EncodeJpeg(Flag());
    // Two bytes of start marker, then the JFIF segment with a two-byte marker and 16 bytes of
    // content.
    constexpr int EndOfFirstSegment = 20;
    bytes.insert(bytes.begin() + EndOfFirstSegment, 3, 0);

    EXPECT_EQ(Letters(DecodeJpeg(bytes)), Letters(Flag()));
}

TEST(PictureCodecs, PngKeepsOrDropsAlphaAtEitherEffort) {
    // The signature takes 8 bytes, the chunk's length and type 8, width and height 8 and the bit
    // depth 1. The value 2 stands for RGB without alpha.
    constexpr size_t ColorTypeOffset = 25;
    const Picture glass(3, 2, {10, 20, 30, 40});
    for (const PngEffort effort : {PngEffort::Small, PngEffort::Quick}) {
        const std::vector<uint8_t> rgb = EncodePng(glass, PngFormat::Rgb8, effort);

        EXPECT_EQ(DecodePng(EncodePng(glass, PngFormat::Rgba8, effort)), glass);
        EXPECT_EQ(DecodePng(rgb), Picture(3, 2, {10, 20, 30, 255}));
        EXPECT_EQ(rgb[ColorTypeOffset], 2);
    }
}

TEST(PictureCodecs, GifFramesAreComposedAndDisposed) {
    constexpr int Keep = 1, Clear = 2, Restore = 3;
    const auto bytes = test::EncodeGif(2, 2,
                                       {{{"rr", "rr"}, 0, 0, 50, Keep},
                                        {{"g."}, 0, 0, 0, Restore},
                                        {{"bb", "bb"}, 1, 1, 0, Clear},
                                        {{"g"}, 0, 1, 0, Keep}},
                                       "hello");
    GifReader reader(bytes);

    EXPECT_EQ(std::get<GifComment>(reader.Next().value()).Text, "hello");
    EXPECT_EQ(std::get<GifFrame>(reader.Next().value()).DelayMilliseconds, 50);
    std::vector<std::string> frames;
    // The canvas is read before the next call disposes of the frame. The green pixel gives grrr
    // and is then undone. Blue is clipped to the lower right corner, rrrb, which is cleared
    // afterwards, so the last green completes rrg. with a transparent dot.
    while (reader.Next())
        frames.push_back(Letters(reader.Canvas()));
    EXPECT_THAT(frames, testing::ElementsAre("grrr", "rrrb", "rrg."));
}

} // namespace
} // namespace velmora::engine
