/*
 * Decodes generated WebP and GIF files and checks which frames are kept, when they end and how
 * they are packed into atlases. The red value of a pixel serves as the frame's number, so a
 * timeline shows which source frames were taken. The atlases can drop their pixels and rebuild
 * them from the encoded file, and most tests put their result through that as well.
 */
#include "pictures/sprite_decoder.h"
#include "support/engine_test.h"
#include "support/test_pictures.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using engine::Picture;
using testing::ElementsAre, testing::Pair;

struct SpriteDecoderTest : EngineTest {
    /// The red of each frame's middle pixel, with its timestamp.
    static std::vector<std::pair<int, int>> Timeline(const SpriteSequencePtr& sequence) {
        std::vector<std::pair<int, int>> timeline;
        for (const auto& [sprite, timestamp] : sequence->Frames) {
            // Sprites share a sheet, so the pixel is looked up within the sprite's own rectangle,
            // away from its edges.
            const engine::Vector2Int middle = sprite->Rect().Center();
            timeline.emplace_back(sprite->Texture()->Pixels().At(middle.x, middle.y).R, timestamp);
        }
        return timeline;
    }

    /// Dropped as a drawn screen drops them, each atlas's pixels are packed again from the file, which is all that the
    /// atlases keep between them, to the same sheet.
    void ExpectSheetsPackedAgainFromTheFile(const SpriteSequencePtr& sequence, const std::vector<uint8_t>& file) const {
        std::vector<std::pair<engine::TexturePtr, Picture>> sheets;
        for (const auto& [sprite, timestamp] : sequence->Frames) {
            // Frames fill one atlas after another, so comparing with the last sheet is enough to
            // list each once. The pixels are copied here, before they are dropped.
            if (sheets.empty() || sheets.back().first != sprite->Texture())
                sheets.emplace_back(sprite->Texture(), sprite->Texture()->Pixels());
        }
        engine::Texture::DropUndrawnPixels();
        EXPECT_EQ(engine::Texture::Alive().KeptBytes - KeptBefore, file.size());
        for (size_t atlas = 0; atlas < sheets.size(); ++atlas)
            EXPECT_TRUE(sheets[atlas].first->Pixels() == sheets[atlas].second) << "atlas " << atlas;
        // Reading the sheets again must not add to what is kept: it is still the file, held once
        // for all atlases.
        EXPECT_EQ(engine::Texture::Alive().KeptBytes - KeptBefore, file.size());
    }

    SpriteDecoder Decoder;
    // Taken before any decoding, so that textures which were already alive do not count.
    const size_t KeptBefore = engine::Texture::Alive().KeptBytes;
};

TEST_F(SpriteDecoderTest, WebpFramesAreSpreadScaledAndPacked) {
    std::vector<Picture> frames;
    for (uint8_t i = 0; i < 10; ++i)
        frames.emplace_back(40, 20, engine::Pixel{i, 0, 0, 255});
    const auto bytes = test::EncodeAnimatedWebp(frames, 5);

    // With a limit of one frame, just the first is left.
    EXPECT_THAT(Timeline(Await(Decoder.DecodeWebp(bytes, 1000, 2048, 1))), ElementsAre(Pair(0, 17)));
    const SpriteSequencePtr packed = Await(Decoder.DecodeWebp(bytes, 20, 24, 3));
    // Ten frames with a limit of three give every third one: 0, 3 and 6. Frame i ends at 17 * (i +
    // 1), hence 17, 68 and 119.
    EXPECT_THAT(Timeline(packed), ElementsAre(Pair(0, 17), Pair(3, 68), Pair(6, 119)));
    ExpectSheetsPackedAgainFromTheFile(packed, bytes);
    // A width limit of 20 halves the frames to 20 x 10. A sheet of 24 has room for two of them,
    // one above the other, so the third needs a second atlas.
    EXPECT_TRUE(Log.Contains("WEBP: Decoded image (Click for more info)\nFrames count: 10 -> 3\n"
                             "Frames size: 40 x 20 -> 20 x 10\nNumber of atlases: 2"));
}

TEST_F(SpriteDecoderTest, ExtremeWebpShapesStillGiveAFrame) {
    const auto sizeOf = [&](int width, int height) {
        const auto bytes = test::EncodeWebp(Picture(width, height, test::RedPixel));
        const SpriteSequencePtr still = Await(Decoder.DecodeWebp(bytes, 1000, 2048, 1));
        ExpectSheetsPackedAgainFromTheFile(still, bytes);
        return still->FirstSprite()->Texture()->Size();
    };
    // Scaled by a third, the height of 1 would round to nothing, so it is held at one pixel.
    EXPECT_EQ(sizeOf(3000, 1), engine::Vector2Int(1000, 1));
    // A width of 4 is within the limit of 1000, but the height exceeds the sheet of 2048, so both
    // sides are halved.
    EXPECT_EQ(sizeOf(4, 4096), engine::Vector2Int(2, 2048));
}

TEST_F(SpriteDecoderTest, GifKeepsEveryNthFrameUpToTheLimit) {
    std::vector<test::GifFrameSource> frames;
    for (const char* color : {"r", "g", "b", "g", "r", "g", "g"})
        frames.push_back({.Rows = {color}, .Milliseconds = 100});

    // The last argument comes back as a line of the log. Its placeholders must stay as they are
    // and not be filled in.
    const std::vector<uint8_t> gif = test::EncodeGif(1, 1, frames, "{0} %s");
    const SpriteSequencePtr kept = Await(Decoder.DecodeGif(gif, 2, 2048, 2, 3));
    // Every second frame is kept: red, blue and red, the first, third and fifth. Green and blue
    // both have no red in them, so it is the timestamps that tell them apart.
    EXPECT_THAT(Timeline(kept), ElementsAre(Pair(255, 100), Pair(0, 300), Pair(255, 500)));
    ExpectSheetsPackedAgainFromTheFile(kept, gif);
    // Decoding stops once the third frame is kept, so 5 of the 7 frames are counted.
    EXPECT_THAT(Log.Lines(), ElementsAre("{0} %s", "GIF: Decoded image (Click for more info)\nFrames count: 5 -> 3\n"
                                                   "Frames size: 1 x 1 -> 1 x 1\nNumber of atlases: 2"));
    // A file without frames is an error, not an empty sequence.
    EXPECT_THROW(Await(Decoder.DecodeGif(test::EncodeGif(1, 1, {}), 8, 2048, 2, 1)), engine::PictureError);
}

} // namespace
} // namespace velmora
