/*
 * Checks pasting, cropping and scaling of pictures and the packing of several into one atlas
 * sheet. Solid colours make the expected results exact, so whole pictures can be compared.
 */
#include "engine/image/atlas.h"
#include "engine/image/picture.h"
#include "support/test_pictures.h"

#include <gtest/gtest.h>

namespace velmora::engine {
namespace {

using test::BluePixel, test::GreenPixel, test::RedPixel;

TEST(Picture, PastesWithClippingAndCropsFromTheLowerLeft) {
    Picture picture(4, 4, RedPixel);
    // Clipping leaves x 0 to 1 and y 2 to 3 of the blue square. The green one below lies wholly
    // outside and changes nothing.
    picture.Paste(Picture(3, 3, BluePixel), -1, 2);
    picture.Paste(Picture(3, 3, GreenPixel), 4, -9);

    EXPECT_EQ(picture.Cropped({0, 2, 2, 2}), Picture(2, 2, BluePixel));
    EXPECT_EQ(picture.Cropped({0, 0, 4, 2}), Picture(4, 2, RedPixel));
    EXPECT_EQ(picture.Cropped({2, 0, 2, 4}), Picture(2, 4, RedPixel));
    EXPECT_THROW(picture.Cropped({3, 0, 2, 2}), PictureError);
}

TEST(Picture, ScalingAveragesWithoutBleedingHiddenColours) {
    Picture picture(2, 1, RedPixel);
    picture.At(1, 0) = {0, 255, 0, 0};

    // Colours are weighted by alpha, so the invisible green adds nothing to the red, while alpha
    // itself is averaged: 255 / 2 rounds to 128.
    EXPECT_EQ(picture.Scaled(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(Picture(7, 3, BluePixel).Scaled(3, 11), Picture(3, 11, BluePixel));
}

TEST(PictureAtlas, OfOnePictureIsThatPictureAsFarAsItFits) {
    const Picture picture(30, 10, RedPixel);

    EXPECT_EQ(PackAtlas({&picture, 1}, 2, 30).Sheet, picture);
    EXPECT_EQ(PackAtlas({&picture, 1}, 2, 15).Sheet, Picture(15, 5, RedPixel));
}

TEST(PictureAtlas, KeepsOrderAndPaddingAndShrinksWhatDoesNotFit) {
    const std::vector<Picture> pictures{{20, 20, RedPixel}, {20, 20, GreenPixel}, {20, 20, BluePixel}};
    // Three squares need a grid of two by two, 20 + 2 + 20 = 42. With 40 at most, (40 - 2) / 2 =
    // 19 is left for each side.
    for (const auto [maxSide, side] : {std::array{42, 20}, {40, 19}}) {
        const Atlas atlas = PackAtlas(pictures, 2, maxSide);

        EXPECT_EQ(atlas.Sheet.Size(), Vector2Int(2 * side + 2));
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(atlas.Sheet.Cropped(atlas.Areas[i]), Picture(side, side, pictures[i].At(0, 0)));
    }
    EXPECT_THROW(PackAtlas(pictures, 2, 2), PictureError);
}

} // namespace
} // namespace velmora::engine
