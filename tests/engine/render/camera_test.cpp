/*
 * Checks how a camera converts points and how it renders into a target of its own. The stage shows
 * 10 pixels to the unit on a screen of 200 by 100, with the main camera 5 units in front of the
 * plane at z = 0. A second camera then draws a section of the same scene off screen, and the
 * screen must not notice.
 */
#include "engine/render/stage_test.h"

namespace velmora::engine {
namespace {

using RenderCamera = StageTest;

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(RenderCamera, ConvertsBetweenScreenViewportAndWorld) {
    EXPECT_EQ(Camera::Main(), MainCamera);
    EXPECT_THAT(MainCamera->WorldToScreenPoint({3, 8, 0}), IsAbout(Vector3(30, 80, 5)));
    // At depth 10 the view is 40 units wide, twice that at depth 5. The point lies 10 units right
    // of the centre, a quarter of the width, which gives 0.75.
    EXPECT_THAT(MainCamera->WorldToViewportPoint({20, 5, 5}), IsAbout(Vector3(0.75f, 0.5f, 10)));
    EXPECT_THAT(MainCamera->ScreenToWorldPoint({30, 80, 5}), IsAbout(Vector3(3, 8, 0)));
    // This point lies in the plane of the camera, where dividing by the depth is impossible; the
    // centre is returned.
    EXPECT_THAT(MainCamera->WorldToViewportPoint({0, 0, -5}), IsAbout(Vector3(0.5f, 0.5f, 0)));

    for (bool orthographic : {false, true}) {
        MainCamera->SetOrthographic(orthographic);
        const Ray ray = MainCamera->ScreenPointToRay({30, 80});
        EXPECT_NEAR(glm::length(ray.Direction), 1, 1e-5f);
        // Follows the ray to z = 0, where both projections must meet the same point.
        EXPECT_THAT(ray.PointAt(-ray.Origin.z / ray.Direction.z), IsAbout(Vector3(3, 8, 0)));
    }
    MainCamera->Owner().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderCamera, RendersItsLayersOffScreenAndLeavesTheScreenAlone) {
    Show(SpriteOf(Quarters()), {9, 4});
    ShowBlock(Red, {10, 5, 1, 1}).Owner().SetLayer(UILayer);
    // 16 units behind the plane are 21 from the camera, just past the far clip of 20 set below.
    ShowBlock(Red, {10, 4, 1, 1}).Transform().SetPosition({10, 4, 16});
    const Picture screen = Capture();

    auto& camera = SceneObject::Create("Snapshot").AddComponent<Camera>();
    EXPECT_ANY_THROW(camera.Render());
    camera.CopyFrom(*MainCamera);
    camera.SetOrthographic(true);
    // Half the height in units: 4 units on 40 pixels keep the scale of 10, and the section runs
    // from (6, 3) to (14, 7).
    camera.SetOrthographicSize(2);
    camera.SetFarClip(20);
    camera.SetClear(CameraClear::Nothing);
    camera.SetCullingMask(LayerMask::Everything().Without(LayerMask::Of({"UI"})));
    camera.SetTarget(RenderTarget::Create(80, 40));
    TestOverlay footer([](DrawList& list) { list.AddRect(nullptr, {}, {0, 0, 80, 5}, {}, {0, 0, 1}); });
    footer.BoundTo = &camera;
    camera.Render();

    Picture picture = camera.Target()->ReadPixels();
    EXPECT_EQ(picture.At(35, 15), Red);
    EXPECT_EQ(picture.At(45, 15), Green) << "the block in front lies beyond the far plane";
    EXPECT_EQ(picture.At(45, 25), White) << "the block in front is on a culled layer";
    EXPECT_EQ(picture.At(5, 35), Black);
    EXPECT_TRUE(camera.Target()->ReadPixels({0, 0, 80, 5}) == Picture(80, 5, Blue));

    camera.SetCullingMask(LayerMask::Of({"UI"}));
    camera.Render();
    picture = camera.Target()->ReadPixels();
    EXPECT_EQ(picture.At(45, 25), Red);
    EXPECT_EQ(picture.At(45, 15), Green) << "the first pass is still there";

    EXPECT_FALSE(Draw());
    ShowBlock(Green, {0, 0, 20, 10}).SetSortingOrder(-1);
    EXPECT_TRUE(Draw());
    EXPECT_EQ(PixelAt(5, 2), Green);
    EXPECT_EQ(PixelAt(95, 45), screen.At(95, 45));
}

} // namespace
} // namespace velmora::engine
