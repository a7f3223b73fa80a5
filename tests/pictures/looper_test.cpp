/*
 * Checks two ways of making an endless band: copies of an image side by side, and one texture
 * whose coordinates move.
 */
#include "engine/canvas/raw_image.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using Looper = EngineTest;

/// Where the active children are, from left to right.
std::multiset<long> Places(const engine::SceneObject& band) {
    // Sorted by place, and a multiset so that two pieces on the same spot would show up as a
    // duplicate.
    std::multiset<long> places;
    for (const engine::Transform* child : band.Transform().Children())
        if (child->Owner().IsActiveSelf())
            places.insert(std::lround(child->LocalPosition().x));
    return places;
}

TEST_F(Looper, ImageCopiesKeepTheBandFilled) {
    const auto& band = Spawn(R"({"rect": {"size": [1000, 100]}, "components": {"ImageLooper": {"_leadImage": "#Lead"}},
                                 "children": [{"name": "Lead", "rect": {"size": [300, 100]}}]})");
    StepSeconds(1);
    EXPECT_THAT(Places(band), testing::ElementsAre(-500, -200, 100, 400));
    StepSeconds(2.2f);
    // Neighbours stay 300 apart, the lead's width. Four pieces span 1200 and can fill the band of
    // 1000, but at this offset a fifth is needed.
    EXPECT_THAT(Places(band), testing::ElementsAre(-580, -280, 20, 320, 620));
    // One of the six is inactive and so is not among the places.
    EXPECT_EQ(band.Transform().ChildCount(), 6);

    // A piece without width must not upset the spacing: the places stay as they were.
    band.Transform().Child(0).AsRect()->SetSize({0, 0});
    Step();
    EXPECT_THAT(Places(band), testing::ElementsAre(-580, -280, 20, 320, 620));
}

TEST_F(Looper, RawImageScrollsItsTexture) {
    const auto& band = Spawn(
        R"({"rect": {}, "components": {"RawImage": {}, "RawImageLooper": {"_rawImage": "#", "_speed": [2, -1]}}})");
    StepSeconds(1);

    const engine::Rect uv = band.GetComponent<engine::RawImage>()->UvRect();
    // One second at speed (2, -1) moves the corner by just that, without wrapping; the tolerance
    // is for the summed frame times.
    EXPECT_LT(glm::distance(uv.Min(), {2, -1}), 1e-4f);
    EXPECT_EQ(uv.Size(), engine::Vector2(1));
}

} // namespace
} // namespace velmora
