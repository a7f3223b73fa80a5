/*
 * Checks that validating a niche's placement brings it back inside the room when it sticks out at
 * either end. One niche is placed in a room, the editing context is set up on it, and its box is
 * read back after validation, first at the starting width and then in a wider room.
 */
#include "core/gestures/gesture_hub.h"
#include "editor/animation/animator_config.h"
#include "editor/contexts/niche_context.h"
#include "editor/highlighting/highlight_controller.h"
#include "model/gallery_utility.h"
#include "room/room_fixture.h"

namespace velmora::test {
namespace {

class NicheContextTest : public RoomFixture {
protected:
    NicheContextTest() { Context.Setup(Niche); }
    ~NicheContextTest() override { Context.Dispose(); }

    /// Where the niche's box reaches once a check has held it in the room.
    std::pair<float, float> HeldAt(float left) {
        // Shifting by the gap between the wanted and the present left edge works wherever the
        // pivot lies in the box.
        const engine::Bounds box = Niche->ColliderBound();
        Niche->SetPosition(Niche->Position() + engine::Vector3(left - box.Min().x, 0, 0), true);
        Niche->RecalculateWorldBounds();
        EditableTargetList intersections;
        Context.ValidateObjectPlacementNonAlloc(Niche, intersections, nullptr);
        return {Niche->ColliderBound().Min().x, Niche->ColliderBound().Max().x};
    }

    // Declared before Context, so the niche is placed by the time the context is built.
    engine::Ref<IGalleryItem> Niche =
        Place(GalleryItemType::Niche, R"({"bounds": [{}]})", R"({"itemId": "niche", "position": {"x": 5, "y": 0}})");
    ObjectEditingContextNiche Context{{Controller(), Resolve<IVelmoraGestureRecognizer>(), Resolve<AnimatorConfig>(),
                                       Resolve<IGalleryEditorHighlightController>()}};
};

TEST_F(NicheContextTest, ANicheIsHeldBetweenTheEndsOfTheRoomHoweverWideItIs) {
    const float width = Niche->ColliderBound().Size().x;
    ASSERT_EQ(GalleryUtility::GalleryWidth(), GalleryUtility::NicheMaxWidth());
    EXPECT_THAT(HeldAt(-0.5f), testing::Pair(testing::FloatNear(0, 1e-4f), testing::FloatNear(width, 1e-4f)));
    // The right edge was put at 16, one unit past a room of 15.
    EXPECT_THAT(HeldAt(16 - width),
                testing::Pair(testing::FloatNear(15 - width, 1e-4f), testing::FloatNear(15, 1e-4f)));

    // A wider room lets it stand past the widest that a niche may be.
    Controller().AddSpace(5, false);
    Step();
    ASSERT_EQ(GalleryUtility::GalleryWidth(), 20);
    // 17 plus the niche's width still fits in 20, so nothing moves, though 17 lies past the old
    // end.
    EXPECT_THAT(HeldAt(17), testing::Pair(testing::FloatNear(17, 1e-4f), testing::FloatNear(17 + width, 1e-4f)));
    EXPECT_THAT(HeldAt(21 - width),
                testing::Pair(testing::FloatNear(20 - width, 1e-4f), testing::FloatNear(20, 1e-4f)));
}

} // namespace
} // namespace velmora::test
