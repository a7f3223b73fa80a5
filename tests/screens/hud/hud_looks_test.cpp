#include "core/global_event_service.h"
#include "engine/inject/scene_context.h"
#include "screens/hud/add_wall_panel.h"
#include "screens/hud/placing_item_panel.h"
#include "support/screen_cases.h"
#include "support/visit_test.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {
namespace {

/// Goes through an edit with every panel of it in turn, and leaves a picture of each among the screenshots. A portrait
/// screen is not one to edit on: there each stop is made in landscape, and then the phone is turned.
class HudLooksTest : public VisitTest, public testing::WithParamInterface<ScreenCase> {
protected:
    static constexpr const char* kSofa = "mika-sofa-terracotta-1";

    template <class T>
    static T& Resolve() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<T>();
    }
    static bool IsPortrait() { return GetParam().Screen.Height > GetParam().Screen.Width; }
    static sandbox::Screen Editing() { return IsPortrait() ? kLandscape : GetParam().Screen; }

    /// A panel that no state opened stays open under the overlay that asks to turn the phone back.
    void Stop(const std::string& name, bool isOpenedByAState = true) {
        SCOPED_TRACE(name);
        if (!IsPortrait()) {
            Screenshot("hud_" + name + "_" + GetParam().Name);
            ExpectControlsApartInTheSafeArea();
            return;
        }
        Resize(GetParam().Screen);
        Settle();
        Screenshot("hud_" + name + "_" + GetParam().Name);
        for (const char* control : kControls)
            EXPECT_TRUE(!isOpenedByAState || !IsShown(control)) << control;
        Resize(kLandscape);
        Settle();
    }

    /// Every control that is on the screen lies inside the safe area, and on none of the others.
    void ExpectControlsApartInTheSafeArea() {
        std::vector<SeenObject> shown;
        for (const char* control : kControls)
            for (const SeenObject& object : FindAll(control))
                if (IsShown(object.Path))
                    shown.push_back(object);
        velmora::ExpectControlsApartInTheSafeArea(shown, GetParam().Screen);
    }

    void OpenByHand(IPopupControllerOf<>& panel) {
        panel.OpenPopUpAsync(None::Value, Resolve<IUILayoutActor>().PanelsLayer(), {}).Forget();
        StepSeconds(0.6f);
    }

    static constexpr const char* kControls[] = {"EditorBack",      "EditorGuides", "EditorShare",  "EditorChat",
                                                "EditorInventory", "BackpackDrop", "JumpBack",     "SnapshotDone",
                                                "PlacingCancel",   "SelectAPlace", "AddWallButton"};
};

TEST_P(HudLooksTest, EachPanelOfAnEditFitsTheScreenAndMakesWayForATurn) {
    Start(Editing());
    Edit();
    Resolve<GlobalEventService>().TriggerOnChatConnected();
    Settle();
    Stop("editor");
    if (!IsPortrait())
        ExpectBackInTheCorner(Find("EditorBack"), GetParam().Screen);

    Hold(FindItem(kClock));
    MoveTo(FindItem(kSofa));
    Stop("in_hand");
    Release();
    Settle();
    // Far enough along the room that the sofa, which the clock now hangs over, is out of sight.
    const Point wall{0.7f * Editing().Width, 0.4f * Editing().Height};
    for (int pull = 0; pull < 4 && !IsShown("JumpBack"); ++pull) {
        Drag(wall, wall - Point{0.6f * Editing().Width, 0});
        StepSeconds(1.2f);
    }
    Stop("jump_back");
    // A turn brings the camera back to the avatar, and the sofa into sight with it.
    if (!IsPortrait()) {
        Tap("JumpBack");
        WaitUntilHidden("JumpBack");
    }
    Settle();

    auto& placing = Resolve<IGalleryPlacingItemPanelController>();
    OpenByHand(placing);
    Stop("placing", false);
    placing.ClosePopUpAsync({}).Forget();
    auto& addWall = Resolve<IGalleryAddWallPanelController>();
    addWall.Show();
    Step();
    Stop("add_wall", false);
    addWall.Hide();

    Hold(FindItem(kClock));
    MoveTo(FindItem(kSofa).Center() + Point{0, -0.45f * Editing().Height});
    Release();
    WaitUntilShown("EditorBack");
    ChooseToSave();
    Settle();
    Stop("snapshot");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLooksTest, ScreenCases(), ScreenCaseName);

} // namespace
} // namespace velmora
