/*
 * Checks canvas layout, drawing and hit testing together, often by comparing the pixel at a point
 * with the object that a raycast finds there. Objects are spawned from JSON text, switched or
 * moved through their components, and then measured on a screen whose origin is the bottom left
 * corner. The last two tests cover a canvas bound to a camera and the listing of canvas objects.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "support/canvas_test.h"

namespace velmora::engine {
namespace {

std::string HitName(Vector2 point) {
    const SceneObject* hit = EventSystem::Raycast(point);
    return hit ? hit->Name() : "";
}

TEST_F(CanvasTest, TheRootCoversAnyScreenAndTheSafeAreaFollowsIt) {
    const SceneObject& canvas = Spawn(R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Safe", "rect": {}, "components": {"SafeAreaFitter": {}}, "children": [
            {"name": "Backdrop", "rect": {}, "components": {"SafeAreaFitter": {"bleed": true}}}]}]})");
    const struct {
        int Width, Height;
        Vector2 Units;
    } screens[] = {
        {1280, 720, {1920, 1080}}, {2400, 1080, {2400, 1080}}, {720, 1280, {1080, 1920}}, {1024, 768, {1920, 1440}}};
    // The units per pixel are the larger of the two ratios to 1920 by 1080, which turns with a
    // portrait screen: 1024 by 768 gives 1.875 from the width and 1.41 from the height, hence 1920
    // by 1440.
    for (const auto& [width, height, units] : screens) {
        // Leaves 90 on the left, 20 at the bottom, 10 on the right and nothing at the top, so a
        // swapped side shows.
        SetScreenSize(width, height, Rect{90, 20, width - 100.0f, height - 20.0f});
        EXPECT_THAT(canvas.RectTransform().Rect(), IsRect(-units.x / 2, -units.y / 2, units.x, units.y));
        EXPECT_THAT(ScreenRect("Canvas"), IsRect(0, 0, width, height));
        EXPECT_THAT(ScreenRect("Safe"), IsRect(90, 20, width - 100, height - 20));
        EXPECT_THAT(ScreenRect("Backdrop"), IsRect(0, 0, width, height));
    }
}

TEST_F(CanvasTest, DrawingAndHittingFollowSiblingsOrdersAndSwitches) {
    SpawnCanvas(R"(
        {"name": "Raised", "rect": {}, "components": {"Canvas": {"order": 1}, "Image": {"color": "#F00"}}},
        {"name": "Below", "rect": {}, "components": {"Image": {"color": "#0F0"}}},
        {"name": "Above", "rect": {}, "components": {"Canvas": {}, "CanvasGroup": {}, "Image": {"color": "#00F"}}})");
    // Order 1 lifts the first sibling over the later ones.
    EXPECT_THAT(PixelAt(5, 5), IsColor(255, 0, 0));
    EXPECT_EQ(HitName({5, 5}), "Raised");

    Get<Canvas>("Raised").SetEnabled(false);
    EXPECT_THAT(PixelAt(5, 5), IsColor(0, 0, 255));
    Get<CanvasGroup>("Above").SetAlpha(0.5f);
    // Half of the blue over the green beneath gives 127 and 128.
    EXPECT_THAT(PixelAt(5, 5), IsColor(0, 127, 128));
    Get<CanvasGroup>("Above").SetAlpha(0);
    // Zero alpha hides the picture yet still takes the touch; blocking input is a separate switch.
    EXPECT_EQ(HitName({5, 5}), "Above");
    Get<CanvasGroup>("Above").SetBlocksInput(false);
    EXPECT_EQ(HitName({5, 5}), "Below");

    // Spawning left a template of the canvas behind, which must not take the place of its clone.
    Get<Canvas>("Raised").SetEnabled(true);
    // Turning off the root also silences the nested canvases, which are themselves enabled.
    Get<Canvas>("Canvas").SetEnabled(false);
    EXPECT_EQ(HitName({5, 5}), "");
    EXPECT_THAT(ListCanvasObjects(), testing::IsEmpty());
}

TEST_F(CanvasTest, ACloneTakesItsAuthoredRectBackWhenItIsNested) {
    SceneObject& root = SpawnCanvas("");
    SceneObject& view = Spawn(
        R"({"name": "View", "rect": {"anchor": 0, "position": [10, 20], "size": [30, 40]}, "components": {"Canvas": {}}})");
    // Until now the view is a root, which covers the screen; nesting must bring back the authored
    // numbers.
    view.Transform().SetParent(&root.Transform(), false);
    EXPECT_THAT(ScreenRect("View"), IsRect(10, 20, 30, 40));
}

TEST_F(CanvasTest, MasksCutPicturesAndTouches) {
    SpawnCanvas(R"(
        {"name": "Ground", "rect": {}, "components": {"Image": {"color": "#000"}}},
        {"rect": {"anchor": 0, "size": 200}, "components": {"RectMask": {"radius": 60}}, "children": [
            {"name": "Clipped", "rect": {"inset": -50}, "components": {"Image": {"color": "#F00"}}}]},
        {"rect": {"anchor": 0, "position": [400, 0], "size": 200},
         "components": {"Image": {"sprite": "art/ui/circle", "type": "Simple"}, "ImageMask": {}}, "children": [
            {"rect": {"inset": [0, 0, 0, 100]}, "components": {"Image": {"color": "#0F0"}}}]})");
    EXPECT_THAT(PixelAt(100, 195), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(500, 50), IsColor(0, 255, 0));
    // In turn: the rounded corner, 77.8 from its centre at (140, 140) where the radius is 60;
    // above the mask; outside the circle; and inside the circle where the child does not reach, so
    // the mask's own picture must stay hidden.
    for (const Vector2Int cut : {Vector2Int(195, 195), {100, 205}, {405, 5}, {500, 150}})
        EXPECT_THAT(PixelAt(cut.x, cut.y), IsColor(0, 0, 0)) << cut.x;
    EXPECT_EQ(HitName({100, 195}), "Clipped");
    EXPECT_EQ(HitName({100, 205}), "Ground");
}

TEST_F(CanvasTest, ARadialFillTurnsFromTheTopEitherWay) {
    SpawnCanvas(R"({"name": "Arc", "rect": {"anchor": 0, "size": 200},
                    "components": {"Image": {"type": "Filled", "fillAmount": 0.3}}})");
    const auto litCorners = [&] {
        std::string lit;
        // Clockwise from the top these points lie at about 43, 99, 135, 225, 261 and 317 degrees.
        // A fill of 0.3 covers 108, so the first two light up.
        for (const Vector2Int corner : {Vector2Int(190, 195), {190, 85}, {190, 10}, {10, 10}, {10, 85}, {10, 195}})
            lit += PixelAt(corner.x, corner.y).R > 250 ? '#' : '.';
        return lit;
    };
    EXPECT_EQ(litCorners(), "##....");
    Get<Image>("Arc").SetFillClockwise(false);
    EXPECT_EQ(litCorners(), "....##");
    // Held to 1, a full turn.
    Get<Image>("Arc").SetFillAmount(7);
    EXPECT_EQ(litCorners(), "######");
}

TEST_F(CanvasTest, BoundToACameraItIsLaidOutForThatPictureOnly) {
    SceneObject& overlay =
        Spawn(R"({"rect": {}, "components": {"Canvas": {}, "RowLayout": {"width": "Fill", "height": "Fill"}},
        "children": [{"rect": {}, "components": {"Image": {"color": "#F00"}}},
                     {"name": "Late", "rect": {}, "active": false, "components": {"Image": {"color": "#00F"}}}]})");
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetTarget(RenderTarget::Create(200, 100));
    overlay.RequireComponent<Canvas>().SetCamera(&camera);
    overlay.Transform().Child(1).Owner().SetActive(true);
    // No frame passes after the second child wakes, so Render itself must lay out the canvas: two
    // halves of 100 in a target 200 wide.
    camera.Render();
    const Picture picture = camera.Target()->ReadPixels();
    EXPECT_THAT(picture.At(98, 98), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At(102, 1), IsColor(0, 0, 255));

    camera.Owner().DestroyImmediate();
    EXPECT_THAT(PixelAt(50, 50), testing::Not(IsColor(255, 0, 0)));
    EXPECT_EQ(HitName({50, 50}), "");
}

TEST_F(CanvasTest, ListsWhatIsDrawnOrTakesTouches) {
    SpawnCanvas(R"(
        {"name": "Empty", "rect": {}},
        {"name": "Unseen", "rect": {}, "components": {"Image": {"color": "#00000000", "raycast": false}}},
        {"name": "Blocker", "rect": {}, "components": {"Image": {"color": "#00000000"}}},
        {"name": "Parked", "rect": {"anchor": 0, "position": [-90, 5], "size": 40}, "components": {"Button": {}}})");
    // Blocker is transparent but takes touches, and Parked lies wholly off the left edge; both
    // count.
    const std::vector<CanvasObject> objects = ListCanvasObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Object->Name(), "Blocker");
    EXPECT_THAT(objects[1].ScreenRect, IsRect(-90, 5, 40, 40));
}

} // namespace
} // namespace velmora::engine
