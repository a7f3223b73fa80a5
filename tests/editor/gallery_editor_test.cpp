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

} // namespace
} // namespace velmora
