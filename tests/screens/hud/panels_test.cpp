/*
 * Opens single HUD panels on a bare layout and checks their places, their events and how they
 * behave when calls interrupt each other. The fixture fills a container by hand, services first
 * and then the installers of one asset, and the tests take their controllers from it. Opening
 * tasks are mostly left running while time is stepped by hand, so the step lengths decide whether
 * a call meets a panel in motion or at rest.
 */
#include "core/assets/asset_loader.h"
#include "core/commands/get_actor_command.h"
#include "core/messages/message_bus.h"
#include "engine/canvas/text.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/templates.h"
#include "screens/hud/debug_overlay.h"
#include "screens/hud/error_window.h"
#include "screens/hud/jump_back_panel.h"
#include "screens/hud/placing_item_panel.h"
#include "screens/hud/slide_buttons.h"
#include "support/canvas_test.h"
#include "ui/dialogs/unblock_from_ui_message.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/screen/screen_service.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// The gallery's UI bindings over the layout, for the panels that need no room.
class HudPanelsTest : public CanvasTest {
protected:
    // The layout is bound as an existing instance, so the panels are given the same one that the
    // tests pass as their parent.
    HudPanelsTest() {
        _container->Bind<IAssetLoader>().To<AssetCatalogLoader>();
        _container->Bind<IGetActorCommand>().To<GetActorCommand>();
        _container->Bind<IInstantiateActorCommand>().To<InstantiateActorCommand>();
        _container->Bind<IScreenService>().To<ScreenService>();
        _container->Bind<IMessageBus>().To<MessageBus>();
        _container->Bind<IUILayoutActor>().FromInstance(Layout);
        // The installers are components of one instantiated asset, and all of them write into the
        // same container.
        const auto installers = engine::Instantiate<engine::Installer>("config/gallery_ui_assets");
        for (const auto& installer : installers->Owner().GetComponentsInChildren<engine::Installer>())
            installer->InstallBindings(*_container);
        Step();
    }

    void TearDown() override {
        // Left to the member's destructor, the container would outlive the base class's TearDown,
        // with everything it still holds.
        _container.reset();
        CanvasTest::TearDown();
    }

    template <class T>
    T& Resolve() {
        return _container->Resolve<T>();
    }

    // The same call opens a closed panel and turns an open one, so the tests use it for both.
    engine::Task<> PointTo(RelationToFrustum relation) {
        return Resolve<IGalleryJumpBackPanelController>().OpenOrChangeRelation({relation}, Layout->PanelsLayer(), {});
    }
    // The button sits under an object named after the direction: "Backward" for Left and "Forward"
    // for Right.
    static std::string ShownDirection() { return Named("JumpBack").Transform().Parent()->Owner().Name(); }

    engine::Ref<UILayoutActor> Layout = engine::Instantiate<UILayoutActor>("views/layout/ui_layout");

private:
    std::unique_ptr<engine::Container> _container = std::make_unique<engine::Container>();
};

TEST_F(HudPanelsTest, SlideButtonsParkJustPastTheScreenAndComeBack) {
    SetScreenSize(1200, 600, engine::Rect{120, 30, 1000, 500});
    Step(2);
    // The safe area starts at 120, 30 and measures 1000 by 500, so the anchors put the button at
    // 120 + 100 = 220 and 30 + 100 = 130, 100 wide and high. Four variants park flush against the
    // outer side of the screen's edge, not the safe area's: Left ends at 0, Right starts at 1200.
    // Orientation moves 250 to the right and stays on the screen.
    const std::pair<std::string, testing::Matcher<engine::Rect>> cases[] = {
        {"Left", IsRect(-100, 130, 100, 100)},       {"Right", IsRect(1200, 130, 100, 100)},
        {"Bottom", IsRect(220, -100, 100, 100)},     {"Top", IsRect(220, 600, 100, 100)},
        {"Orientation", IsRect(470, 130, 100, 100)},
    };
    for (const auto& [variant, parked] : cases) {
        SCOPED_TRACE(variant);
        // Doubled braces are fmt's way to write one. The variant becomes both the object's name
        // and part of its component's type, so it has to match a registered actor.
        Spawn(fmt::format(R"({{"rect": {{}}, "components": {{"SafeAreaFitter": {{}}}}, "children": [
                  {{"rect": {{"anchors": [0.1, 0.2, 0.2, 0.4]}}, "children": [{{"name": "{0}", "rect": {{}},
                  "components": {{"Button": {{}}, "Gallery{0}ButtonActor": {{}}}}}}]}}]}})",
                          variant),
              Layout->PanelsLayer());
        Step();
        ButtonActor& button = Get<ButtonActor>(variant);
        Await(button.Hide(0.2f, Resolve<IScreenService>(), {}));
        EXPECT_THAT(ScreenRect(variant), parked);
        // A duration of 0 must finish at once, as no frame is stepped before the result is read.
        button.Show(0, Resolve<IScreenService>(), {}).Result();
        EXPECT_THAT(ScreenRect(variant), IsRect(220, 130, 100, 100));
    }
}

TEST_F(HudPanelsTest, ErrorWindowReportsEachTapOnceAndStaysOpen) {
    auto& window = Resolve<IGalleryErrorWindowController>();
    std::string taps;
    window.TryAgainEvent.Add(this, [&] { taps += "again "; });
    window.BackEvent.Add(this, [&] { taps += "back "; });
    // Opened, closed at once, then opened twice without a close between: the window must show the
    // last texts, and each tap must still be reported once.
    window.OpenPopUpAsync({"First", "", ""}, Layout->TooltipsLayer(), {}).Forget();
    Await(window.ClosePopUpAsync({}));
    for (int open = 0; open < 2; ++open)
        window.OpenPopUpAsync({"No gallery", "Try later.", "Retry"}, Layout->TooltipsLayer(), {}).Forget();
    Step();

    EXPECT_EQ(Get<engine::Text>("Title").GetText(), "No gallery");
    EXPECT_EQ(Get<engine::Text>("Description").GetText(), "Try later.");
    EXPECT_EQ(Get<engine::Text>("Label").GetText(), "Retry");
    Tap("ErrorTryAgain");
    Tap("ErrorBack");
    EXPECT_EQ(taps, "again back ");
    // The window only reports its taps; closing it is left to whoever listens.
    EXPECT_TRUE(window.IsOpen());
}

TEST_F(HudPanelsTest, JumpBackIsAlreadyClosingWhenItReportsTheTap) {
    auto& panel = Resolve<IGalleryJumpBackPanelController>();
    std::string order;
    panel.Closing.Add(this, [&] { order += "closing "; });
    panel.JumpBackEvent.Add(this, [&] { order += "jump "; });
    const engine::Task<> opened = PointTo(RelationToFrustum::Left);
    // Here y grows upwards, so a top edge below 0 means that the panel starts wholly beneath the
    // screen.
    EXPECT_LT(ScreenRect("JumpBack").Max().y, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(ShownDirection(), "Backward");

    Tap("JumpBack");
    // The second tap falls on a panel that is already closing and must add nothing.
    Tap("JumpBack");
    EXPECT_EQ(order, "closing jump ");
    Await(opened);
    Step();
    EXPECT_FALSE(engine::SceneObject::Find("JumpBack"));
}

TEST_F(HudPanelsTest, JumpBackEndsOnTheDirectionAskedForLast) {
    PointTo(RelationToFrustum::Left).Forget();
    StepSeconds(0.6f);
    const float shownY = ScreenRect("JumpBack").Y;
    // Asking for the direction already shown must not set the panel moving.
    PointTo(RelationToFrustum::Left).Forget();
    StepSeconds(0.2f);
    EXPECT_EQ(ScreenRect("JumpBack").Y, shownY);

    PointTo(RelationToFrustum::Right).Forget();
    StepSeconds(0.2f);
    // Asked for while the turn to Right is only 0.2 seconds old, so the earlier change must not
    // win when it ends.
    PointTo(RelationToFrustum::Left).Forget();
    StepSeconds(1.2f);
    EXPECT_EQ(ShownDirection(), "Backward");

    PointTo(RelationToFrustum::Right).Forget();
    StepSeconds(1.2f);
    EXPECT_EQ(ShownDirection(), "Forward");
    EXPECT_NEAR(ScreenRect("JumpBack").Y, shownY, 0.01);
}

TEST_F(HudPanelsTest, JumpBackOnlySinksOnceItCloses) {
    auto& panel = Resolve<IGalleryJumpBackPanelController>();
    // The close interrupts the opening in the first round and a change of direction in the second,
    // each after 0.2 seconds.
    for (const bool isChangingDirection : {false, true}) {
        PointTo(RelationToFrustum::Left).Forget();
        if (isChangingDirection) {
            StepSeconds(0.6f);
            PointTo(RelationToFrustum::Right).Forget();
        }
        StepSeconds(0.2f);
        float y = ScreenRect("JumpBack").Y;
        panel.ClosePopUpAsync({}).Forget();
        StepUntil([&] {
            // Each frame is compared with the one before, and exchange keeps the new height for
            // the next: from 10 to 8 passes, then from 8 to 9 fails. Once closed, there is no
            // height to check.
            if (panel.IsOpen())
                EXPECT_LE(ScreenRect("JumpBack").Y, std::exchange(y, ScreenRect("JumpBack").Y));
            return !panel.IsOpen();
        });
        // Gives the closed panel a frame to go before the next round looks up the same name.
        Step();
    }
}

TEST_F(HudPanelsTest, PlacingPanelAnnouncesOnlyAnOpeningThatGotToItsEnd) {
    auto& panel = Resolve<IGalleryPlacingItemPanelController>();
    int posted = 0, cancels = 0;
    Resolve<IMessageBus>().Subscribe<UnblockFromUiMessage>(this, [&] { ++posted; });
    panel.CancelEvent.Add(this, [&] { ++cancels; });

    panel.OpenPopUpAsync(None::Value, Layout->PanelsLayer(), {}).Forget();
    StepSeconds(0.2f);
    // Closed 0.2 seconds into the opening, so the message that would unblock the UI must not be
    // posted.
    Await(panel.ClosePopUpAsync({}));
    EXPECT_EQ(posted, 0);

    panel.OpenPopUpAsync(None::Value, Layout->PanelsLayer(), {}).Forget();
    StepSeconds(0.6f);
    Tap("PlacingCancel");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(HudPanelsTest, DebugOverlayIsUnseenUntilItHasAText) {
    // Taken before the overlay is resolved, so anything drawn merely by its creation would show up
    // as a difference.
    const engine::Picture before = Capture();
    auto& overlay = Resolve<IDebugController>();
    Step();
    EXPECT_TRUE(Capture() == before);
    overlay.Show("60 fps");
    Step();
    EXPECT_FALSE(Capture() == before);
}

} // namespace
} // namespace velmora
