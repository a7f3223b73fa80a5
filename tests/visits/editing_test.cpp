#include "engine/net/http.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "room/items/window.h"
#include "support/visit_test.h"

#include <algorithm>

namespace velmora {
namespace {

using EditVisitTest = VisitTest;

TEST_F(EditVisitTest, TheIntroductionLeadsToTheGuidesOnceAndOutlastsATurn) {
    Request(VisitMode::Edit);
    WaitUntilShown("IntroductionClose");
    Settle();
    // The card keeps clear of the buttons around it.
    const velmora_rect card = Find("Dialog/Surface").Rect;
    for (const char* button : {"EditorBack", "EditorChat", "EditorGuides", "EditorShare", "EditorInventory"}) {
        const velmora_rect rect = Find(button).Rect;
        EXPECT_TRUE(rect.x + rect.width < card.x || rect.x > card.x + card.width || rect.y + rect.height < card.y ||
                    rect.y > card.y + card.height)
            << button;
    }
    Screenshot("visit-introduction");
    Resize(kPortrait);
    WaitUntilHidden("IntroductionClose");
    Settle();
    EXPECT_FALSE(IsShown("GuidesClose"));

    Resize(kLandscape);
    Tap("IntroductionClose");
    Tap("GuidesClose");
    WaitUntilHidden("GuidesClose");
    EXPECT_EQ(TakeStory(), (Texts{"Initial", "session_start", "GalleryReady", "onboarding_popup_opened",
                                  "onboarding_popup_opened", "tooltips_popup_opened"}));

    Start();
    Edit();
    Screenshot("visit-editor");
    Tap("EditorGuides");
    WaitUntilShown("GuidesClose");
    EXPECT_EQ(TakeStory(), (Texts{"Initial", "session_start", "GalleryReady", "scr_opened", "tooltips_popup_opened"}));
}

TEST_F(EditVisitTest, NotSavingWritesNothingAndLeavesEditingOff) {
    Edit();
    const std::string stored = Backend().Stored("gallery", kGallery);
    const float home = FindItem(kClock).Rect.x;
    MoveItem(kClock, {-150, 0});
    ASSERT_LT(FindItem(kClock).Rect.x, home - 100);

    TakeStory();
    Tap("EditorBack");
    Tap("ExitStay");
    WaitUntilHidden("ExitStay");
    Tap("EditorBack");
    Tap("ExitDiscard");
    WaitForEvent("ExitGallery");
    EXPECT_EQ(TakeStory(),
              (Texts{"back_btn_clicked", "exit_popup_opened", "exit_popup_closed", "back_btn_clicked",
                     "exit_popup_opened", "exit_popup_dontsave_btn_clicked", "session_end", "ExitGallery"}));
    EXPECT_EQ(Backend().Stored("gallery", kGallery), stored);
    EXPECT_EQ(Backend().Count("images/upload"), 0);

    Preview();
    const SeenObject clock = FindItem(kClock);
    EXPECT_NEAR(clock.Rect.x, home, 1);
    Hold(clock);
    MoveTo(clock.Center() + Point{0, 100});
    EXPECT_NEAR(FindItem(kClock).Rect.y, clock.Rect.y, 1);
}

TEST_F(EditVisitTest, ARequestTakesEveryPanelOfTheEditorAway) {
    const auto expectPlainPreview = [&] {
        Preview();
        for (const char* name : {"ExitSave", "EditorBack", "BackpackDrop", "JumpBack", "SnapshotDone", "ItemCardClose"})
            EXPECT_FALSE(IsShown(name)) << name;
    };
    Edit();
    Tap("EditorBack");
    WaitUntilShown("ExitSave");
    expectPlainPreview();

    Edit();
    Hold(FindItem(kClock));
    WaitUntilShown("BackpackDrop");
    Screenshot("visit-in-hand");
    expectPlainPreview();
    Release();

    Edit();
    ChooseToSave();
    expectPlainPreview();

    Edit();
    Tap(FindItem(kSneaker));
    FindText("Chalk");
    expectPlainPreview();
    Edit();
    EXPECT_FALSE(IsShown("ItemCardClose"));

    EXPECT_EQ(std::ranges::count(Events(), "ExitGallery"), 0);
    EXPECT_EQ(Backend().Count("images/upload"), 0);
}

TEST_F(EditVisitTest, ACardWhoseVisitEndsWhileItsSneakerIsReadEndsQuietly) {
    Edit();
    auto& slow = Backend().On(std::string("sneakers/") + kSneaker).Stall();
    Tap(FindItem(kSneaker));
    StepUntil([&] { return slow.Hits() == 1; }, "the read of the sneaker");
    // The first tap beside the card closes it, the second leaves.
    Tap("EditorBack");
    WaitUntilHidden("ItemCardClose");
    Tap("EditorBack");
    Tap("ExitDiscard");
    WaitForEvent("ExitGallery");

    const auto transfers = Stats().transfers;
    slow.Release();
    StepUntil([&] { return Stats().transfers < transfers; }, "the held read to end");
    Settle();
    EXPECT_TRUE(Log.Errors().empty()) << Log.Errors().front();
    EXPECT_FALSE(IsShown("ItemCardClose"));

    // Nothing of the late reply stands in for the next visit's read.
    Edit();
    Tap(FindItem(kSneaker));
    FindText("Chalk");
}

TEST_F(EditVisitTest, ALateAnswerAboutUnseenItemsDoesNotBringTheHudBack) {
    const auto answerWhile = [&](const std::function<void()>& change) {
        auto& slow = Backend().On("GET unseen_avatar_items").Stall();
        Request(VisitMode::Edit);
        WaitForEvent("GalleryReady");
        StepUntil([&] { return slow.Hits() > 0; });
        change();
        Settle();
        // The end of the visit cancels the request; a turn leaves it to its answer.
        slow.Release();
        StepUntil(
            [] {
                return std::ranges::none_of(engine::DescribeLiveTransfers(), [](const std::string& transfer) {
                    return transfer.find("unseen_avatar_items") != std::string::npos;
                });
            },
            "the late answer");
        Settle();
        EXPECT_FALSE(IsShown("EditorBack"));
    };
    answerWhile([&] { Preview(); });
    answerWhile([&] { Resize(kPortrait); });
    Resize(kLandscape);
    WaitUntilShown("EditorBack");
}

TEST_F(EditVisitTest, AWindowThatAnEditedObjectOnlyCrossedStaysOnTheWindowsLayer) {
    KeepWholeRoom();
    Edit();
    const auto windowLayer = [] {
        for (const engine::SceneObject* root : engine::RootObjects())
            for (const engine::Ref<GalleryWindow>& window : root->GetComponentsInChildren<GalleryWindow>())
                if (window->Id() == "mika-arched-window-steel-1")
                    return std::string(window->SpriteRenderer()->SortingLayerName());
        return std::string("no window");
    };
    ASSERT_EQ(windowLayer(), "Window");
    const SeenObject clock = FindItem(kClock);
    Hold(clock);
    MoveTo(FindItem("mika-arched-window-steel-1"));
    WaitUntilShown("BackpackDrop");
    MoveTo(clock);
    Release();
    WaitUntilShown("EditorBack");
    Settle();
    EXPECT_EQ(windowLayer(), "Window");
}

TEST_F(EditVisitTest, AVisitLeftWithEditingOnDoesNotBlindTheNextEditToOverlaps) {
    const auto expectOverlap = [&] {
        const SeenObject sideboard = FindItem("mika-sideboard-walnut-1");
        Hold(sideboard);
        MoveTo(sideboard.Center() + Point{-400, 0});
        Release();
        Settle();
        EXPECT_TRUE(IsShown("BackpackDrop")) << "the sideboard stands in the sofa";
        EXPECT_FALSE(IsShown("EditorBack"));
    };
    Edit();
    MoveItem(kClock, {-150, 0});
    Tap("EditorBack");
    Tap("ExitDiscard");
    WaitForEvent("ExitGallery");
    Edit();
    expectOverlap();
    Screenshot("visit-overlap");
    Preview();
    Edit();
    expectOverlap();
}

TEST_F(EditVisitTest, AnObjectLetGoOverTheBackpackWithoutADropGoesBackToWhereItWasPickedUp) {
    // Held over the button by the finger that drags it, or by another: either touch is cancelled, as the system does
    // when it takes the screen. Under the button, where the object would otherwise stay, no finger could pick it again.
    const auto expectHome = [&](const SeenObject& home) {
        Settle();
        ASSERT_TRUE(HasItem(kClock)) << "the clock went into the backpack";
        EXPECT_NEAR(FindItem(kClock).Rect.x, home.Rect.x, 1);
        EXPECT_NEAR(FindItem(kClock).Rect.y, home.Rect.y, 1);
        EXPECT_TRUE(IsShown("EditorBack"));
    };
    Edit();
    const SeenObject home = FindItem(kClock);
    Hold(home);
    MoveTo("BackpackDrop");
    StepSeconds(0.5f);
    CancelTouch();
    expectHome(home);

    Hold(home);
    MoveTo(home.Center() + Point{-200, 100});
    WaitUntilShown("BackpackDrop");
    Phone().Gallery().Touch(1, VELMORA_TOUCH_DOWN, Find("BackpackDrop").Center());
    StepSeconds(0.5f);
    Release();
    Step(10);
    Phone().Gallery().Touch(1, VELMORA_TOUCH_CANCEL, Find("BackpackDrop").Center());
    Step();
    expectHome(home);
}

TEST_F(EditVisitTest, PastTheRoomsEndTheHudWaitsForTheRoomToBePulledBackAlsoAfterTheBackpack) {
    // The HUD makes way for the offer of more space for as long as the camera rests past the room's end, whatever
    // opens and closes meanwhile; pulling the room back is the way to it.
    const auto expectOnlyTheOffer = [&] {
        Settle();
        EXPECT_TRUE(IsShown("AddSpace"));
        EXPECT_FALSE(IsShown("EditorBack"));
        EXPECT_FALSE(IsShown("EditorInventory"));
    };
    Edit();
    ASSERT_TRUE(PullToTheRoomEnd());
    expectOnlyTheOffer();

    // A tap on the bare floor asks the backpack for something to stand there.
    Tap(Point{1000, 670});
    WaitUntilShown("BackpackClose");
    Settle();
    // A finger that the system takes away while the backpack is open.
    Press(Point{60, 500});
    CancelTouch();
    Tap("BackpackClose");
    WaitUntilHidden("BackpackClose");
    expectOnlyTheOffer();

    Drag(Point{200, 180}, Point{1100, 180});
    WaitUntilShown("EditorBack");
    Settle();
    EXPECT_FALSE(IsShown("AddSpace"));
    Tap("EditorInventory");
    WaitUntilShown("BackpackClose");
}

TEST_F(EditVisitTest, AnOverlappingObjectUnderTheBackpackButtonIsTakenFromUnderItAndPutAway) {
    // The sofa, dragged by its left end into the sideboard, ends partly under the button. While nothing is held there,
    // a finger on the button takes hold of what lies beneath; once it holds the sofa, the button is its drop target.
    constexpr const char* kSofa = "mika-sofa-terracotta-1";
    Edit();
    const SeenObject sofa = FindItem(kSofa);
    const float y = sofa.Rect.y + sofa.Rect.height - 40;
    Hold(Point{sofa.Rect.x + 15, y});
    MoveTo(Point{1100, y});
    Release();
    Settle();
    ASSERT_FALSE(IsShown("EditorBack")) << "the sofa stands in the sideboard";
    const velmora_rect button = Find("BackpackDrop").Rect, moved = FindItem(kSofa).Rect;
    const float top = std::max(button.y, moved.y), bottom = std::min(button.y + button.height, moved.y + moved.height);
    ASSERT_LT(top, bottom) << "the sofa reaches under the button";
    const Point under{button.x + button.width / 2, (top + bottom) / 2};

    Hold(under);
    MoveTo(under + Point{-12, 0});
    Release();
    WaitUntilShown("EditorBack");
    Settle();
    EXPECT_FALSE(HasItem(kSofa));
    EXPECT_FALSE(IsShown("BackpackDrop"));
}

} // namespace
} // namespace velmora
