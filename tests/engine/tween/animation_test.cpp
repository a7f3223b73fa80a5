/*
 * Plays keyframe clips through Animation and Animator and checks the pose after a number of
 * frames. The fixture mounts two clips: "fade" runs once for a second, and "spin" turns the child
 * Lid once a second without end. Step advances in sixtieths of a second, so 15 steps are 0.25 s.
 */
#include "engine/tween/animation.h"

#include "engine/canvas/canvas_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using namespace engine;

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        MountAssetFile("fade.json", R"({"curves": [
            {"property": "Alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.8, "ease": "Linear"}]},
            {"path": "Lid", "property": "Scale", "keys": [{"time": 0.5, "value": 1}, {"time": 1, "value": [2, 3]}]}]})");
        MountAssetFile("spin.json", R"({"loop": true, "curves": [{"path": "Lid", "property": "Rotation",
            "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 360, "ease": "Linear"}]}]})");
    }
};

TEST_F(AnimationTest, PlaysAClipOnceAndKeepsItsLastPose) {
    SceneObject& box = Spawn(R"({"active": false, "components": {"Animation": {"clip": "fade"}},
                                 "children": [{"name": "Lid", "components": {"SpriteRenderer": {}}}]})");
    Animation& animation = box.RequireComponent<Animation>();
    const auto lid = box.GetComponentInChildren<SpriteRenderer>();
    EXPECT_EQ(animation.Clip()->Length(), 1);
    box.SetActive(true);
    animation.Play();
    // Play applies the first keys at once, before any step. The alpha curve names no path, yet it
    // reaches the sprite on the child.
    EXPECT_EQ(lid->Color().A, 0);
    Step(15);
    EXPECT_NEAR(lid->Color().A, 0.4, 1e-4);
    Step(45);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(lid->Transform().LocalScale(), Vector3(2, 3, 1));

    animation.Play();
    // The second clip replaces the first, so alpha stays at the 0 that fade had just set. After 75
    // frames, 1.25 turns leave an angle of 90 degrees.
    animation.Play(LoadAsset<AnimationClip>("spin"));
    Step(75);
    EXPECT_EQ(lid->Color().A, 0);
    EXPECT_NEAR(lid->Transform().LocalEulerAngles().z, 90, 0.1);
    animation.DestroyComponent();
    EXPECT_EQ(LiveTweenCount(), 0);
}

TEST_F(AnimationTest, AnAnimatorPlaysWhatItsParameterSelectsWhileActive) {
    SceneObject& box = Spawn(R"({"rect": {}, "children": [{"name": "Lid"}], "components": {"CanvasGroup": {},
        "Animator": {"parameter": "IsOpen", "whenTrue": "fade", "whenFalse": "spin"}}})");
    Animator& animator = box.RequireComponent<Animator>();
    Step(15);
    animator.SetBool("IsOpen", false);
    Step(15);
    // 180 degrees is half a second of spin, so it has been running since the first step: an unset
    // parameter counts as false, and setting the same value does not restart the clip.
    EXPECT_NEAR(box.Transform().Child(0).LocalEulerAngles().z, 180, 0.1);

    box.SetActive(false);
    animator.SetBool("IsOpen", true);
    // While the object is inactive the parameter is remembered but nothing plays; fade then starts
    // from its beginning on activation.
    EXPECT_EQ(LiveTweenCount(), 0);
    box.SetActive(true);
    Step(15);
    EXPECT_NEAR(box.RequireComponent<CanvasGroup>().Alpha(), 0.4, 1e-4);
    EXPECT_THROW(animator.SetBool("Other", true), InvalidOperation);
}

TEST_F(AnimationTest, FaultyClipsAreErrors) {
    MountAssetFile("empty.json", R"({"curves": [{"property": "Alpha", "keys": []}]})");
    try {
        LoadAsset<AnimationClip>("empty");
        ADD_FAILURE();
    } catch (const JsonError& error) {
        EXPECT_NE(std::string_view(error.what()).find("empty"), std::string_view::npos) << error.what();
    }
    // The clip animates Lid, and the empty object has no such child.
    EXPECT_THROW(Spawn("{}").AddComponent<Animation>().Play(LoadAsset<AnimationClip>("spin")), InvalidOperation);
}

} // namespace
} // namespace velmora
