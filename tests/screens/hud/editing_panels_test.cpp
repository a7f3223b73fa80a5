#include "support/visit_test.h"

namespace velmora {
namespace {

/// The panels of an object in hand, worked by touches alone.
class EditingPanelsTest : public VisitTest {
protected:
    static constexpr const char* kSofa = "mika-sofa-terracotta-1";

    /// Leaves the clock hanging over the sofa, so that the edit stays open.
    void HangTheClockOverTheSofa() {
        Hold(FindItem(kClock));
        MoveTo(FindItem(kSofa));
        Release();
        Settle();
    }
    bool IsInView(const std::string& item) {
        const float middle = FindItem(item).Center().X;
        return middle > 0 && middle < kLandscape.Width;
    }
};

TEST_F(EditingPanelsTest, JumpBackFromTheRoomsEndLeadsToTheOverlapAndTheHudReturnsOnceItIsMended) {
    Edit();
    HangTheClockOverTheSofa();
    EXPECT_TRUE(IsShown("BackpackDrop"));
    EXPECT_FALSE(IsShown("EditorBack"));

    // All the way to the room's end, where the camera rests past the last wall.
    const Point wall{900, 300};
    for (int pull = 0; pull < 4; ++pull)
        Drag(wall, wall - Point{800, 0});
    ASSERT_FALSE(IsInView(kSofa));
    Tap("JumpBack");
    WaitUntilHidden("JumpBack");
    Settle();
    EXPECT_TRUE(IsInView(kSofa));

    Hold(FindItem(kClock));
    MoveTo(FindItem(kSofa).Center() + Point{0, -320});
    Release();
    WaitUntilShown("EditorBack");
    EXPECT_FALSE(IsShown("BackpackDrop"));
}

TEST_F(EditingPanelsTest, AnObjectDroppedOnTheBackpackLeavesTheRoomAndTheSave) {
    Edit();
    Hold(FindItem(kClock));
    MoveTo("BackpackDrop");
    Release();
    StepUntil([&] { return !HasItem(kClock); }, "the clock to go");
    WaitUntilShown("EditorBack");

    SaveAndLeave();
    const auto stored = StoredItems();
    EXPECT_FALSE(stored.contains(kClock));
    EXPECT_TRUE(stored.contains(kSofa));
    EXPECT_TRUE(stored.contains(kSneaker));
}

} // namespace
} // namespace velmora
