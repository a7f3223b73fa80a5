/*
 * Checks the arithmetic of flat bounds, the gallery's shared measurements and the reading of
 * colour texts. The bounds are plain values, while the measurements are static state that needs a
 * configuration first and lasts as long as the engine run.
 */
#include "model/bound2.h"
#include "model/gallery_utility.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using engine::Color;
using engine::Vector2;

TEST(Bound2, GrowsFromItsFirstPointAndAgainAfterAReset) {
    Bound2 box;
    EXPECT_TRUE(box.IsNaN());
    box.Encapsulate({2, 3, 0});
    box.Encapsulate({4, -1, 0});
    EXPECT_EQ(box.Min(), Vector2(2, -1));
    EXPECT_EQ(box.Center(), Vector2(3, 1));
    EXPECT_EQ(box.Size(), Vector2(2, 4));

    box.Reset();
    // A reset leaves the old corners readable. The next point or box then replaces them: the
    // minimum below is 9, where growing the old box would have left 2.
    EXPECT_EQ(box.Max(), Vector2(4, 3));
    // The second vector is half the size: 10 - 1 = 9 and 10 - 0.5 = 9.5 give the minimum.
    box.Encapsulate(Bound2(engine::Bounds{{10, 10, 5}, {1, 0.5f, 7}}));
    EXPECT_FALSE(box.IsNaN());
    EXPECT_EQ(box.Min(), Vector2(9, 9.5f));
    EXPECT_EQ(box.Max(), Vector2(11, 10.5f));
}

TEST(Bound2, ACopyKeepsTheSlotFlagButNotTheMark) {
    Bound2 local({1, 1, 0}, {2, 2, 0});
    local.HasIntersections = local.IsSlotBound = true;
    const Bound2 world(local, {3, 0});
    EXPECT_EQ(world.Min(), Vector2(3, 0));
    EXPECT_TRUE(world.IsSlotBound);
    EXPECT_FALSE(world.HasIntersections);
    EXPECT_FALSE(Bound2(local).HasIntersections);
}

using GalleryGeometry = EngineTest;

TEST_F(GalleryGeometry, FollowsTheShippedConfigurationAndEndsWithTheRun) {
    GalleryUtility::Init(*engine::LoadAsset<GalleryConfig>("config/gallery"));
    GalleryUtility::SetupGalleryWidth(15);
    EXPECT_EQ(GalleryUtility::WallWorldHeight(), 4.5f);
    EXPECT_FLOAT_EQ(GalleryUtility::CameraStartMovingThresholdParam(), 30);
    // Cells are counted downwards, not towards zero, so -0.1 falls in cell -1.
    EXPECT_EQ(GalleryUtility::WorldToGridPosition({-0.1f, 0.26f, 0}), engine::Vector2Int(-1, 1));
    EXPECT_FALSE(GalleryUtility::Config().EmptySnapshot->Pixels().Empty());
    EXPECT_EQ(GalleryUtility::Config().EmptyAvatarSprite->Pivot().y, GalleryUtility::Config().AvatarPivotPositionY);

    // The static state must not outlive the run: the width is back to 0, and the cell size cannot
    // be asked for before another Init.
    StopRuntime();
    StartRuntime();
    EXPECT_EQ(GalleryUtility::GalleryWidth(), 0);
    EXPECT_THROW(GalleryUtility::GridCellSize(), engine::InvalidOperation);
}

TEST(GalleryColor, IsHexadecimalOrWhite) {
    // The hash is optional and the short forms double their digits. With four digits the last is
    // alpha, so 00F0 is a blue that cannot be seen.
    const std::pair<std::string_view, Color> cases[] = {
        {"FF0000", {1, 0, 0, 1}}, {"#0f0", {0, 1, 0, 1}},  {"00F0", {0, 0, 1, 0}},  {"#00000000", Color::Clear()},
        {"", Color::White()},     {"red", Color::White()}, {"#00", Color::White()}, {"##000", Color::White()},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(GalleryUtility::TryParseColor(text), color) << text;
}

} // namespace
} // namespace velmora
