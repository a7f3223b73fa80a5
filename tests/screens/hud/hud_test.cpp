/*
 * Opens a gallery on a seeded test backend and works the HUD's panels through touches, the shared
 * global events and the camera. Visit builds the scene, and after it the tests fetch the
 * controllers from the gallery's container and drive them directly. Callbacks set up by Record
 * append words to one string, so a single comparison checks which events came, in what order and
 * how often. Most openings and closings are started without waiting for their tasks, so simulated
 * time has to be stepped before a test looks at the screen.
 */
#include "core/panel_lock.h"
#include "engine/canvas/canvas_group.h"
#include "engine/inject/scene_context.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "screens/hud/add_wall_panel.h"
#include "screens/hud/backpack_drop_panel.h"
#include "screens/hud/editor_panel.h"
#include "screens/hud/preview_panel.h"
#include "screens/hud/progress_bar_panel.h"
#include "screens/hud/snapshot_panel.h"
#include "support/module_test.h"
#include "support/test_backend.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {
namespace {

// Stands for whoever holds the lock in the events that open and close the chat or the backpack.
// The tests need only its identity, so being popped does nothing.
struct Claimant final : ILockPanelItem {
    void ItemPopped() override {}
};

/// A preview of the player's own room, with only its walls. The editor's panels are opened by hand, so that no state
/// acts on them; for them the visit is told that it edits, so that the offer of more space, for which the HUD makes way
/// at the room's end, is made.
class HudTest : public ModuleTest {
protected:
    // The player is bob whoever owns the room. Another owner's gallery has to be in the backend's
    // seed before this is called.
    void Visit(const std::string& owner = "bob") { OpenGallery(*Backend, "bob", {.UserId = owner}); }
    // The edit event comes first, then the preview makes way and the lock's stack is emptied, and
    // only then does the editor open, so it starts from an empty stack. The preview's closing is
    // not awaited: the time stepped inside Open covers it as well.
    void VisitWithEditorHud(const std::string& owner = "bob") {
        Visit(owner);
        Global().TriggerSetEditor();
        Resolve<IGalleryPreviewPanelController>().ClosePopUpAsync({}).Forget();
        Resolve<PanelLockService>().PanelLockManager().ClearPanelStack();
        Open(EditorHud());
    }

    template <class T>
    static T& Resolve() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<T>();
    }
    static IGalleryEditorPanelController& EditorHud() { return Resolve<IGalleryEditorPanelController>(); }
    static GlobalEventService& Global() { return Resolve<GlobalEventService>(); }
    static IGalleryCameraController& Camera() { return Resolve<IGalleryCameraController>(); }

    // With `times` above one the openings follow each other with no frame between them, so the
    // later call meets a panel that is still on its way in.
    void Open(IPopupControllerOf<>& panel, int times = 1) {
        for (int i = 0; i < times; ++i)
            panel.OpenPopUpAsync(None::Value, Resolve<IUILayoutActor>().PanelsLayer(), {}).Forget();
        Slide();
    }
    void Close(IPopupController& panel) {
        panel.ClosePopUpAsync({}).Forget();
        Slide();
    }
    // The tests read final positions straight after this, so it has to last longer than the
    // panels' slide.
    void Slide() { StepSeconds(0.35f); }
    /// The finger stays down.
    void PullPastTheEnd() {
        // The teleport brings the camera to the far end, and the finger's 600 pixels to the left
        // then pull the view further on.
        Camera().TeleportToGalleryPoint(1000);
        Press({900, 200});
        MoveTo({300, 200});
        Slide();
    }
    // The name is captured by copy, because the argument is usually a temporary made from a
    // literal and is gone before the event fires.
    void Record(engine::Event<>& event, const std::string& name) {
        event.Add(this, [this, name] { Heard += name + ' '; });
    }

    // Gives back the seed and not a backend, so that a test can add to it, as the one with ann's
    // gallery does. The metadata is JSON text that switches features such as the chat.
    static test::Seed Room(const std::string& metadata = "{}") {
        return test::Seed().Metadata(metadata).Player("bob").Gallery("bob", R"({"id": "g1", "items": []})");
    }

    // Optional so that a test can replace it: emplace destroys the old backend and builds one from
    // another seed. That has to happen before the visit that is to use it.
    std::optional<test::TestBackend> Backend{Room()};
    // Each word ends in a space. Tests with several stages empty it with std::exchange, so that
    // every comparison covers one stage alone.
    std::string Heard;
    Claimant Window;
};

// The chat connects once while the lock is held, when the button must stay away, and once after
// the lock is given back, when it must come and answer a tap.
TEST_F(HudTest, ChatButtonTakesItsPlaceByTheLockWhenTheChatConnects) {
    // The test raises the chat's events itself.
    Backend.emplace(Room(R"({"chatEnabled": false})"));
    Visit();
    Record(Global().OnHideButtonClicked, "toggle");
    EXPECT_TRUE(IsShown("PreviewBack"));
    EXPECT_FALSE(IsShown("PreviewChat"));

    Global().TriggerOnChatOpened(Window);
    Global().TriggerOnChatConnected();
    Slide();
    EXPECT_FALSE(IsShown("PreviewBack"));
    EXPECT_FALSE(IsShown("PreviewChat"));

    // The disconnect precedes the release of the lock, so the button tapped below has to come from
    // the new connection.
    Global().TriggerOnChatDisconnected();
    Global().TriggerOnChatClosed(Window);
    Slide();
    EXPECT_TRUE(IsShown("PreviewBack"));
    Global().TriggerOnChatConnected();
    Tap("PreviewChat");
    EXPECT_EQ(Heard, "toggle ");
}

TEST_F(HudTest, PreviewButtonsComeBackAfterATurnOfThePhone) {
    Visit();
    const velmora_rect shown = Find("PreviewBack").Rect;
    Resize(kPortrait);
    WaitUntilHidden("PreviewBack");
    Resize(kLandscape);
    Settle();
    // Compared with the place noted before the turn, so a button that is shown again but shifted
    // by more than half a pixel fails.
    EXPECT_NEAR(Find("PreviewBack").Rect.x, shown.x, 0.5);
}

TEST_F(HudTest, EditorButtonsReportOnceHoweverOftenItWasOpened) {
    VisitWithEditorHud();
    Record(EditorHud().GoBackEvent, "back");
    Record(EditorHud().GuidesEvent, "guides");
    Record(EditorHud().SharingEvent, "share");
    Record(EditorHud().InventoryEvent, "inventory");
    EditorHud().SetNewItemsPinActive(true);
    EXPECT_FALSE(IsShown("NewItemsPin"));

    Close(EditorHud());
    // Three openings in all by now. If each added its own subscription to the buttons, a tap would
    // put its word into Heard more than once.
    Open(EditorHud(), 2);
    EXPECT_TRUE(IsShown("NewItemsPin"));
    for (const char* button : {"EditorBack", "EditorGuides", "EditorShare", "EditorInventory"})
        Tap(button);
    EXPECT_EQ(Heard, "back guides share inventory ");
}

TEST_F(HudTest, EditorButtonsLeaveANotchedScreenForTheBackpack) {
    Start(kNotched);
    VisitWithEditorHud();
    Global().TriggerOnChatConnected();
    const auto buttons = {"EditorBack", "EditorGuides", "EditorShare", "EditorChat", "EditorInventory"};

    Global().TriggerOnGalleryBackpackOpened(Window);
    Slide();
    for (const char* button : buttons) {
        const velmora_rect rect = Find(button).Rect;
        // Gone means that the whole rectangle is past an edge: at x = -150 a button 150 wide ends
        // at 0 and passes, while one at -149 still shows a pixel and fails.
        EXPECT_TRUE(rect.x + rect.width <= 0 || rect.x >= 2400 || rect.y + rect.height <= 0) << button;
    }
    Global().TriggerOnGalleryBackpackClosed(Window);
    Slide();
    for (const char* button : buttons) {
        const velmora_rect rect = Find(button).Rect;
        // The screen is 2400 wide, and the buttons must come back at least 120 clear of either
        // side.
        EXPECT_TRUE(rect.x > 120 && rect.x + rect.width < 2280 && rect.y > 0 && rect.y + rect.height < 1040) << button;
    }
}

TEST_F(HudTest, RoomEndHidesTheHudOnlyDuringAnEditVisit) {
    VisitWithEditorHud();
    PullPastTheEnd();
    EXPECT_FALSE(IsShown("EditorBack"));
    // The finger went down at 900, so ending at 1200 drags the view 300 pixels back from where the
    // pull began, off the room's end.
    MoveTo({1200, 200});
    Release();
    WaitUntilShown("EditorBack");

    Close(EditorHud());
    // The second visit gets a fresh backend and no edit event; the same pull must then leave the
    // preview's buttons alone.
    Backend.emplace(Room());
    Visit();
    PullPastTheEnd();
    EXPECT_TRUE(IsShown("PreviewBack"));
}

// The HUD makes way for the offer of more space, so with that offer switched off the same pull
// must hide nothing.
TEST_F(HudTest, RoomEndLeavesTheHudAloneWithoutSpaceToAdd) {
    Backend.emplace(Room(R"({"addSpaceEnabled": false})"));
    VisitWithEditorHud();
    PullPastTheEnd();
    EXPECT_TRUE(IsShown("EditorBack"));
}

TEST_F(HudTest, EditorHudOpensAndReopensWithoutMetadata) {
    // Another's room, which the list of the player's own galleries does not hold.
    Backend.emplace(Room().Gallery("ann", R"({"id": "g2", "items": []})"));
    Backend->On("GET users/me/gallery-instances").Answer(500);
    VisitWithEditorHud("ann");
    EXPECT_TRUE(IsShown("EditorBack"));
    Close(EditorHud());
    Open(EditorHud(), 2);
    EXPECT_TRUE(IsShown("EditorBack"));
    // The failed request must leave a trace in the log even though the panel opens without the
    // metadata.
    EXPECT_GT(Log.TakeErrors(), 0);
}

TEST_F(HudTest, ProgressBarFollowsTheCameraAndFadesASecondAfterItsLastMove) {
    Visit();
    StepSeconds(2);
    const auto bar = Resolve<IUILayoutActor>().TryGetUIActor<GalleryProgressBarPanelActor>(UILayoutLayerType::Panels);
    const auto alpha = [&] { return bar->Owner().RequireComponent<engine::CanvasGroup>().Alpha(); };
    EXPECT_EQ(alpha(), 0);

    Camera().TeleportToGalleryPoint(0);
    Press({900, 200});
    MoveTo({700, 200}, 2);
    EXPECT_EQ(alpha(), 1);
    EXPECT_GT(bar->Progress(), 0.1f);
    EXPECT_NEAR(bar->Progress(), Camera().CameraPositionX() / Camera().RoomSize(), 0.01);
    StepSeconds(0.5f);
    // By the check after the next step the finger's last move is 1.4 seconds old, but the release
    // only 0.9, and the bar is still whole: holding still does not use up the second. Another half
    // second makes it 1.4 since the release, and the bar is gone.
    Release();
    StepSeconds(0.9f);
    EXPECT_EQ(alpha(), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(bar->Visible());

    // Hidden while it shows, as when a visit ends within a second of a move, it is back only with the next move.
    auto& controller = Resolve<IGalleryProgressBarPanelController>();
    Drag({700, 200}, {900, 200});
    EXPECT_EQ(alpha(), 1);
    controller.Hide({}).Forget();
    controller.Show({}).Forget();
    Step(1);
    EXPECT_EQ(alpha(), 0);
    // No frame passes between this Show and the checks, so Show itself has to bring the position
    // and the size up to date.
    Camera().SetupGalleryWidth(3);
    controller.Show({}).Forget();
    EXPECT_EQ(bar->Progress(), 0);
    EXPECT_EQ(bar->Size(), 0.9f);

    controller.Hide({}).Forget();
    Drag({900, 200}, {500, 200});
    EXPECT_FALSE(bar->Visible());
}

TEST_F(HudTest, BackpackTakesADragThatBeganInTheRoom) {
    Visit();
    auto& panel = Resolve<IGalleryBackpackPanelController>();
    Record(panel.RemoveEditingObjectToBackpackEvent, "drop");
    Record(panel.CancelEvent, "cancel");
    float reportedX = 0;
    panel.EditingObjectOverBackpackButtonEvent.Add(this, [&](bool isOver, engine::Vector3 point) {
        Heard += isOver ? "over " : "off ";
        // The point is in the world, so it goes back through the camera to be compared with the
        // button's centre on the screen.
        if (isOver)
            reportedX = Camera().WorldPointToScreen(point).x;
    });
    panel.SetIsBackpackActive(true);
    Open(panel);

    Press({1100, 200});
    MoveTo("BackpackDrop");
    MoveTo({1100, 200});
    Release();
    EXPECT_EQ(std::exchange(Heard, {}), "over off ");
    EXPECT_NEAR(reportedX, Find("BackpackDrop").Center().X, 1);
    Press({1100, 200});
    MoveTo("BackpackDrop");
    // A touch that is cancelled over the button ends the hover without dropping the object.
    CancelTouch();
    EXPECT_EQ(std::exchange(Heard, {}), "over off ");
    Drag({1100, 200}, "BackpackDrop");
    EXPECT_EQ(std::exchange(Heard, {}), "over drop off ");
    // A tap begins and ends on the button, so it reports a cancel besides the drop, unlike the
    // drag before it.
    Tap("BackpackDrop");
    EXPECT_EQ(std::exchange(Heard, {}), "over drop cancel off ");

    panel.SetIsBackpackActive(false);
    Close(panel);
    Open(panel);
    EXPECT_FALSE(IsShown("BackpackDrop"));
}

TEST_F(HudTest, SnapshotFrameMarksTheStripAndADoubleTapCountsOnce) {
    Visit();
    auto& panel = Resolve<IGallerySnapshotPanelController>();
    panel.SetupPosition(1);
    Open(panel);
    const float x = Camera().ViewportToWorldPoint({0.3f, 0}).x;
    // The position was also set before the opening; this second call checks that an open panel
    // moves its frame. The centre should land at 0.3 * 1280 = 384.
    panel.SetupPosition(x);
    Step();
    const engine::Rect frame = engine::SceneObject::Find("SnapshotFrame")->RectTransform().WorldRect();
    EXPECT_NEAR(frame.Center().x, 0.3f * 1280, 1);
    EXPECT_NEAR(frame.Max().x, Camera().WorldPointToScreen({x + GalleryUtility::SnapshotHalfWorldWidth(), 0, 0}).x, 1);

    Record(panel.GoBackEvent, "done");
    panel.GoBackEvent.Add(this, [&] { panel.ClosePopUpAsync({}).Forget(); });
    Tap("SnapshotDone");
    Tap(Find("SnapshotDone"));
    EXPECT_EQ(Heard, "done ");
}

TEST_F(HudTest, AddWallPanelFadesInWithTheRoomsEnd) {
    Visit();
    // A cast of a reference throws std::bad_cast if the interface is ever bound to another class.
    auto& panel = dynamic_cast<GalleryAddWallPanelController&>(Resolve<IGalleryAddWallPanelController>());
    Record(panel.AddWallEvent, "add");
    Record(panel.AddWallShowedEvent, "showed");
    Record(panel.AddWallHiddenEvent, "hidden");
    const auto actor = Resolve<IUILayoutActor>().TryGetUIActor<IGalleryAddWallPanelActor>(UILayoutLayerType::Panels);
    EXPECT_FALSE(actor->IsActive());
    panel.Show();
    Tap("AddWallButton");
    EXPECT_EQ(std::exchange(Heard, {}), "add ");

    Camera().TeleportToGalleryPoint(1000);
    const float endX = Camera().CameraTransform().Position().x;
    // The icon's share of the content's width, turned into world units: an icon of 100 in a
    // content of 1000, with a screen size of 10, is 1 unit wide.
    const float iconWidth = actor->IconRectTransform().Size().x / actor->Content().Size().x * Camera().ScreenSize();
    panel.StartUpdate().Forget();
    // Each row holds the distance past the end in icon widths, the opacity expected there and the
    // events heard on arrival. Opacity follows the distance, held between 0 and 1, so 1.1 gives 1.
    // The events mark a change only: "showed" has come by 0.5, "hidden" already at 0.1 on the way
    // back, and neither is repeated.
    const std::tuple<float, float, const char*> steps[] = {
        {-1, 0, ""}, {0.5f, 0.5f, "showed "}, {1.1f, 1, ""}, {0.1f, 0.1f, "hidden "}, {-1, 0, ""}};
    for (const auto& [iconsPastTheEnd, alpha, heard] : steps) {
        SCOPED_TRACE(iconsPastTheEnd);
        engine::Vector3 position = Camera().CameraTransform().Position();
        position.x = endX + iconsPastTheEnd * iconWidth;
        Camera().CameraTransform().SetPosition(position);
        Step();
        EXPECT_NEAR(actor->Alpha(), alpha, 0.02);
        // Touches count only at full opacity, which is the third row alone.
        EXPECT_EQ(actor->Interactable(), alpha == 1);
        EXPECT_EQ(std::exchange(Heard, {}), heard);
    }
}

} // namespace
} // namespace velmora
