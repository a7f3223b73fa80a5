/*
 * Tests the smaller widgets on the main layer: a sliding button, a toggle, a grid, a scaler and
 * the loading overlay. Most of them animate, and the focus is on calls that arrive while an
 * earlier animation is still running. The tests keep the returned tasks and step time between the
 * calls, then check both the task and the state on screen.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/templates.h"
#include "engine/tween/shortcuts.h"
#include "support/dialog_test.h"
#include "ui/screen/screen_service.h"
#include "ui/widgets/button_actor.h"
#include "ui/widgets/faded_spiner.h"
#include "ui/widgets/grid_layout_group_save_aspect_ratio.h"
#include "ui/widgets/toggle_actor.h"

namespace velmora {
namespace {

class WidgetsTest : public DialogTest {
protected:
    engine::Transform* Layer() const { return Resolve<IUILayoutActor>().MainLayer(); }
};

/// Shown at x = 100 and hidden at 0.
class SlidingButton final : public ButtonActor {
public:
    // Counts the sequences made, which shows whether a call really started a move.
    int Built = 0;

private:
    engine::Sequence ShowSequence(float duration, const IScreenService&) override { return Slide(100, duration); }
    engine::Sequence HideSequence(float duration, const IScreenService&) override { return Slide(0, duration); }
    engine::Sequence Slide(float x, float duration) {
        ++Built;
        return engine::Sequence::Create().Append(engine::TweenAnchoredPosition(RectTransform(), {x, 0}, duration));
    }
};

TEST_F(WidgetsTest, AButtonComesAndGoesAndACancelledMoveDoesNotBlockTheNext) {
    auto& button = Spawn(R"({"name": "Go", "rect": {"size": [120, 120]}, "components": {"Button": {}}})", Layer())
                       .AddComponent<SlidingButton>();
    const auto& screen = Resolve<IScreenService>();
    const auto x = [&] { return button.RectTransform().AnchoredPosition().x; };

    engine::CancellationSource source;
    const engine::Task<> canceled = button.Show(1, screen, source.Token());
    Step(10);
    // The cancelled task still ends and can be awaited, but the button does not count as shown and
    // stays short of its place.
    source.Cancel();
    Await(canceled);
    EXPECT_FALSE(button.Showed());
    EXPECT_LT(x(), 100);

    Await(button.Show(0.2f, screen, {}));
    Await(button.Show(0.2f, screen, {}));
    EXPECT_TRUE(button.Showed());
    EXPECT_EQ(x(), 100);
    // One sequence for the cancelled move and one for the next. The last call found the button
    // already shown and built none.
    EXPECT_EQ(button.Built, 2);

    int clicks = 0;
    button.ClickEvent.Add(this, [&] { ++clicks; });
    Tap("Go");
    button.SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 1);

    // A duration of 0 finishes within the call, so the position can be read without a step.
    EXPECT_TRUE(button.Hide(0, screen, {}).IsFinished());
    EXPECT_EQ(x(), 0);
    button.SetActive(false);
    // On an inactive button the call returns but does not mark it as shown.
    Await(button.Show(0, screen, {}));
    EXPECT_FALSE(button.Showed());
}

TEST_F(WidgetsTest, AToggleReportsOnlyWhereItsKnobArrives) {
    const auto toggle = engine::Instantiate<ToggleActor>("views/common/toggle", Layer());
    std::vector<bool> reports;
    toggle->ValueChangedEvent.Add(this, [&](bool value) { reports.push_back(value); });
    StepSeconds(0.3f);
    // Three taps in quick succession flip the value an odd number of times. The reports are fewer
    // than the taps, since a knob turned round on its way has not arrived, and the last one
    // matches the pin at the right edge.
    for (int taps = 0; taps < 3; ++taps)
        Tap("Toggle");
    StepSeconds(0.3f);
    EXPECT_THAT(reports, testing::ElementsAre(false, true));
    EXPECT_FLOAT_EQ(ScreenRect("Pin").Max().x, ScreenRect("Toggle").Max().x);
}

TEST_F(WidgetsTest, GridCellsFillTheParentInTheAuthoredShapeOrAGivenOne) {
    Spawn(R"({"rect": {"size": [640, 400]}, "children": [{"name": "Cells", "rect": {},
        "components": {"GridLayoutGroupSaveAspectRatio": {"cell": [100, 50], "spacing": 20}}}]})",
          Layer());
    auto& grid = Get<GridLayoutGroupSaveAspectRatio>("Cells");
    // Two columns share 640 less one gap of 20, so a cell is 310 wide, and the shape 1:2 makes it
    // 620 high. The parent's height of 400 does not limit it.
    grid.SetCellSize({1, 2}, 2);
    EXPECT_EQ(grid.CellSize(), engine::Vector2(310, 620));
    // Without a shape the authored 100 by 50 counts: (640 - 2 * 20) / 3 = 200 wide and half as
    // high.
    grid.SetCellSize(3);
    EXPECT_EQ(grid.CellSize(), engine::Vector2(200, 100));
}

TEST_F(WidgetsTest, TheVerticalityScalerGrowsOnAnUprightScreen) {
    const engine::SceneObject& object = Spawn(R"({"rect": {}, "components": {"VerticalityScaler": {}}})", Layer());
    StepSeconds(0.3f);
    EXPECT_EQ(object.Transform().LocalScale().x, 1);
    SetScreenSize(720, 1280);
    StepSeconds(0.3f);
    // The scale is height over width, 1280 / 720 = 1.78, whereas the wide screen before left it at
    // 1.
    EXPECT_NEAR(object.Transform().LocalScale().x, 1.78f, 0.01f);
}

TEST_F(WidgetsTest, TheLoadingOverlayBlocksUntilItHasFadedOutAndComesBackForAShowMeanwhile) {
    auto& overlay = Resolve<IFadedSpinerController>();
    const engine::Task<> show = overlay.Show(1, 0.3f, {});
    EXPECT_TRUE(IsBlocked());
    StepSeconds(0.5f);
    // Halfway through the fade in. The hide below has to go down from this value and not jump to
    // full first.
    const float alpha = Get<engine::CanvasGroup>("LoadingOverlay").Alpha();
    EXPECT_TRUE(overlay.Show(1, 0.3f, {}).IsFinished()) << "one that is up is not shown again";

    const engine::Task<> hide = overlay.Hide(1, {});
    StepSeconds(0.5f);
    // Input stays blocked while the overlay fades out, not just while it is fully up.
    EXPECT_TRUE(show.IsFinished() && IsBlocked());
    EXPECT_LT(Get<engine::CanvasGroup>("LoadingOverlay").Alpha(), alpha);
    // A load that begins as another state hands the room back wants it covered.
    const engine::Task<> again = overlay.Show(1, 0.3f, {});
    // The hide that was overtaken must still end for those who await it, without taking the
    // overlay down.
    Await(hide);
    StepSeconds(1.1f);
    EXPECT_TRUE(again.IsFinished() && IsBlocked() && IsShown("LoadingOverlay"));
    EXPECT_EQ(Get<engine::CanvasGroup>("LoadingOverlay").Alpha(), 1);

    Await(overlay.Hide(0.2f, {}));
    EXPECT_FALSE(IsBlocked() || IsShown("LoadingOverlay"));
    // None of the overlapping fades may leave a tween running.
    EXPECT_EQ(engine::LiveTweenCount(), 0);
}

TEST_F(WidgetsTest, AnEarlierFadeOutDoesNotTakeDownANewlyShownOverlay) {
    auto& overlay = Resolve<IFadedSpinerController>();
    Await(overlay.Show(0, 0.3f, {}));
    overlay.Hide(1, {}).Forget();
    Step(5);
    // A hide of length 0 overtakes the one-second fade and lifts the block at once.
    EXPECT_TRUE(overlay.Hide(0, {}).IsFinished());
    EXPECT_FALSE(IsBlocked());
    overlay.Show(0.2f, 0.3f, {}).Forget();
    // Longer than the first fade would have lasted, so if its ending could still act, it would
    // have removed the new overlay by now.
    StepSeconds(2);
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(Get<engine::CanvasGroup>("LoadingOverlay").Alpha(), 1);
}

} // namespace
} // namespace velmora
