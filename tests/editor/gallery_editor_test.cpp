#include "editor/gallery_editor.h"
#include "engine/inject/scene_context.h"
#include "room/camera/gallery_camera_controller.h"
#include "support/visit_test.h"

namespace velmora {
namespace {

/// Edits `mika`'s room by touch, as a player would.
class GalleryEditorTest : public VisitTest {
protected:
    template <class T>
    static T& Resolve() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<T>();
    }
    static IGalleryEditorController& Editor() { return Resolve<IGalleryEditorController>(); }
    static IGalleryCameraController& Camera() { return Resolve<IGalleryCameraController>(); }

    /// Brings the item to the middle of the screen, as far as the room allows.
    void Centre(const std::string& id) {
        const float left = Camera().ScreenLeftWorldPointX(), right = Camera().ScreenRightWorldPointX();
        const float pixels = static_cast<float>(Phone().CurrentScreen().Width);
        Camera().TeleportToGalleryPoint((left + right) / 2 +
                                        (FindItem(id).Center().X - pixels / 2) * (right - left) / pixels);
        Settle();
    }
    float ViewLeft() { return Camera().ScreenLeftWorldPointX(); }
    /// Picks up what is there, and puts it down at rest. A quick drag would pan the room instead.
    void Carry(const Place& from, const Place& to) {
        Hold(from);
        MoveTo(to);
        StepSeconds(0.25f);
        Release();
        Settle();
    }

    /// A removal that may yet be reverted parks the object out of sight.
    bool IsInView(const std::string& id) {
        if (!HasItem(id))
            return false;
        const Point centre = FindItem(id).Center();
        const sandbox::Screen& screen = Phone().CurrentScreen();
        return centre.X >= 0 && centre.Y >= 0 && centre.X < screen.Width && centre.Y < screen.Height;
    }

    static Point Corner(const SeenObject& object) { return {object.Rect.x, object.Rect.y}; }
    static Point At(const SeenObject& object, Point share) {
        return Corner(object) + Point{object.Rect.width * share.X, object.Rect.height * share.Y};
    }
};

TEST_F(GalleryEditorTest, EveryKindIsPickedByTouchAndStaysUnderTheFinger) {
    struct Case {
        const char* Kind;
        const char* Id;
        /// Where the finger takes hold, as a share of the picture; some are partly hidden by what stands in front.
        Point Grip;
        Point By;
        /// Niches stay at the foot of the wall.
        bool IsAlongTheWallOnly = false;
    };
    const Case cases[] = {
        {"floor-container", "mika-sofa-terracotta-1", {0.5f, 0.75f}, {60, -30}},
        {"wall-container", "mika-long-ledge-oak-1", {0.1f, 0.5f}, {60, 40}},
        {"frame", "mika-portrait-frame-oak-1", {0.5f, 0.05f}, {60, 40}},
        {"picture", "mika-arches-sunrise-1", {0.5f, 0.5f}, {60, 40}},
        {"wall-decor", "mika-clock-oak-1", {0.5f, 0.5f}, {60, 30}},
        {"floor-decor", "mika-rubber-plant-cream-1", {0.5f, 0.5f}, {60, -30}},
        {"sneaker", "mika-court-chalk-1", {0.5f, 0.5f}, {0, -200}},
        // Clear of every slot, or it would snap in.
        {"decor-item", "mika-succulent-cream-1", {0.5f, 0.5f}, {-250, -60}},
        {"window", "mika-arched-window-steel-1", {0.5f, 0.3f}, {60, 30}},
        {"graffiti", "mika-fresh-tag-surf-1", {0.5f, 0.5f}, {60, 30}},
        {"niche", "mika-alcove-teal-1", {0.97f, 0.5f}, {60, 30}, true},
        {"recess", "mika-arch-recess-terracotta-1", {0.08f, 0.5f}, {60, 30}},
    };
    KeepWholeRoom();
    Edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Centre(c.Id);
        const SeenObject before = FindItem(c.Id);
        const Point grip = At(before, c.Grip);
        Hold(grip);
        MoveTo(grip + c.By);
        StepSeconds(0.3f);
        // The grab's clip may enlarge the picture a little around its pivot.
        const SeenObject during = FindItem(c.Id);
        const Point moved = during.Center() - before.Center();
        EXPECT_NEAR(moved.X, c.By.X, 2 + std::abs(during.Rect.width - before.Rect.width) / 2);
        EXPECT_NEAR(moved.Y, c.IsAlongTheWallOnly ? 0 : c.By.Y,
                    2 + std::abs(during.Rect.height - before.Rect.height) / 2);
        EXPECT_EQ(Editor().EditableTarget().As<IGalleryItem>()->Id(), c.Id);
        Screenshot(std::string("editor-moving-") + c.Kind);

        MoveTo(grip);
        StepSeconds(0.3f);
        Release();
        Settle();
        EXPECT_FALSE(Editor().IsEditOrHasCollisions());
        EXPECT_TRUE(IsShown("EditorBack"));
    }
}

TEST_F(GalleryEditorTest, AnOverlapStaysPendingInRedUntilAMoveClearsIt) {
    constexpr const char* kSofa = "mika-sofa-terracotta-1";
    Edit();
    const SeenObject sofa = FindItem(kSofa);
    Hold(sofa);
    MoveTo(sofa.Center() + Point{420, 0});
    StepSeconds(0.3f);
    Screenshot("editor-overlapping");
    Release();
    Settle();
    EXPECT_TRUE(Editor().HasCollisions());
    EXPECT_FALSE(IsShown("EditorBack"));
    Screenshot("editor-collisions-pending");

    // The sofa is picked again, though the sideboard is drawn over it.
    Carry(sofa.Center() + Point{420, 0}, sofa);
    EXPECT_FALSE(Editor().IsEditOrHasCollisions());
    EXPECT_TRUE(IsShown("EditorBack"));
    EXPECT_NEAR(FindItem(kSofa).Center().X, sofa.Center().X, 2);
}

TEST_F(GalleryEditorTest, SwitchingEditingOffRevertsWhatStillOverlaps) {
    constexpr const char* kSofa = "mika-sofa-terracotta-1";
    Edit();
    const SeenObject sofa = FindItem(kSofa);
    MoveItem(kClock, {-150, 0});
    const SeenObject clock = FindItem(kClock);
    Carry(sofa, sofa.Center() + Point{420, 0});
    ASSERT_TRUE(Editor().HasCollisions());

    // The HUD offers no way out while something overlaps; a request of the host would lead here.
    Editor().DisableEditing();
    Settle();
    EXPECT_NEAR(FindItem(kSofa).Center().X, sofa.Center().X, 2);
    EXPECT_NEAR(FindItem(kClock).Center().X, clock.Center().X, 2);
}

TEST_F(GalleryEditorTest, TheRoomScrollsWhileTheObjectIsHeldAtAnEdgeOfTheScreen) {
    KeepWholeRoom();
    Edit();
    Centre(kClock);
    const SeenObject clock = FindItem(kClock);
    Hold(clock);
    const float start = ViewLeft();

    const Point nearTheEdge{static_cast<float>(Phone().CurrentScreen().Width) - 20, clock.Center().Y};
    MoveTo(nearTheEdge);
    StepSeconds(1);
    Screenshot("editor-scrolling");
    EXPECT_GT(ViewLeft(), start + 1);
    EXPECT_NEAR(FindItem(kClock).Center().X, nearTheEdge.X, 3);

    MoveTo(clock.Center());
    StepSeconds(1);
    const float rested = ViewLeft();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ViewLeft(), rested);
    EXPECT_NEAR(FindItem(kClock).Center().X, clock.Center().X, 3);

    MoveTo({20, clock.Center().Y});
    StepSeconds(0.5f);
    EXPECT_LT(ViewLeft(), rested - 0.5f);
    Release();
}

TEST_F(GalleryEditorTest, ADropOnTheBackpackRemovesTheObjectOrElseLeavesItToARevert) {
    Edit();
    const SeenObject clock = FindItem(kClock);
    Hold(clock);
    MoveTo("BackpackDrop");
    StepSeconds(0.6f);
    Screenshot("editor-over-the-backpack");
    Release();
    Settle();
    EXPECT_FALSE(HasItem(kClock));
    EXPECT_FALSE(Editor().IsEditOrHasCollisions());
    EXPECT_TRUE(IsShown("EditorBack"));

    const SeenObject sofa = FindItem("mika-sofa-terracotta-1");
    Carry(sofa, sofa.Center() + Point{420, 0});
    ASSERT_TRUE(Editor().HasCollisions());
    Hold(FindItem(kSneaker));
    MoveTo("BackpackDrop");
    StepSeconds(0.6f);
    Release();
    Settle();
    EXPECT_FALSE(IsInView(kSneaker));
    EXPECT_TRUE(Editor().HasCollisions());

    Editor().DisableEditing();
    Settle();
    EXPECT_TRUE(IsInView(kSneaker));
    EXPECT_FALSE(HasItem(kClock));
}

} // namespace
} // namespace velmora
