#include "engine/inject/scene_context.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "room/camera/gallery_camera_actor.h"
#include "room/gallery_controller.h"
#include "support/visit_test.h"

#include <functional>

namespace velmora {
namespace {

constexpr const char* kPurchase = "POST gallery-instances/gallery-mika/space/purchase";

/// Mika has bought one of three further spaces of 5 at 200 gold each, and has 2,500 gold; Noor has 150.
class PurchaseVisitTest : public VisitTest {
protected:
    /// Pulls the room along until the camera rests past its end and the button has slid in.
    void GoToRoomEnd() {
        PullToTheRoomEnd();
        WaitUntilShown("AddSpace");
        Settle();
    }

    float RoomWidth() {
        return engine::SceneContext::Of("Gallery").GetContainer().Resolve<IGalleryController>().WorldWidth();
    }
    IGalleryCameraActor& Camera() {
        return engine::SceneContext::Of("Bootstrap").GetContainer().Resolve<IGalleryCameraActor>();
    }
    bool SparksFly() {
        const auto sparks = engine::SceneObject::Find("AddSpaceParticles");
        return sparks && sparks->RequireComponent<engine::ParticleEmitter>().IsPlaying();
    }
    std::string StoredSpaces() {
        return engine::Json::Parse(Backend().Stored("gallery", kGallery))["currentSpaceCount"].Write();
    }
    std::string Gold(const std::string& player) {
        return engine::Json::Parse(Backend().Stored("player", player))["goldVelmorasTotal"].Write();
    }
    /// The host opens the `next` visit while a purchase waits for its answer, which comes after `wait` seconds. It goes
    /// through, and nothing of it shows in the next visit: no display, no wider room, no sweep of the camera.
    void ReplaceTheVisitDuringAPurchase(const std::function<void()>& next, float wait) {
        auto& purchase = Backend().On(kPurchase).Stall();
        Edit();
        GoToRoomEnd();
        Tap("AddSpace");
        Tap("AddSpaceUpgrade");
        StepUntil([&] { return purchase.Hits() == 1; }, "the purchase request");
        WaitUntilShown("AddingSpace/Scrim");

        next();
        Settle();
        const float width = RoomWidth(), at = Camera().Position();
        EXPECT_FALSE(IsShown("AddingSpace/Scrim"));
        StepSeconds(wait);
        EXPECT_FALSE(IsShown("SpaceTimedOut/Scrim"));
        purchase.Release();
        StepUntil([&] { return StoredSpaces() == "2"; }, "the purchase to go through");
        // Past the success display and the camera's sweep to the new end that would follow it.
        StepSeconds(4);
        EXPECT_FALSE(IsShown("SpaceAdded/Scrim"));
        EXPECT_FALSE(IsShown("AddSpace"));
        EXPECT_FALSE(SparksFly());
        EXPECT_EQ(RoomWidth(), width);
        EXPECT_EQ(Camera().Position(), at);
    }

    /// Into the room, and back to its end; whether the button slid in there.
    bool ReturnToTheEnd() {
        Drag(Point{200, 180}, Point{1100, 180});
        StepSeconds(0.6f);
        return PullToTheRoomEnd();
    }

    /// The button's two lines, and whether a tap on it opens the popup.
    std::string ButtonText() { return Find("AddSpace/Label").Text.value_or(""); }
};

TEST_F(PurchaseVisitTest, ABoughtSpaceWidensTheRoomOnceAndTheNextVisitIsAsWide) {
    Edit();
    const float width = RoomWidth();
    EXPECT_EQ(width, 20);
    EXPECT_FALSE(IsShown("AddSpace"));
    GoToRoomEnd();
    EXPECT_EQ(ButtonText(), "Add\nSpace");
    EXPECT_EQ(Find("AddSpace/Count").Text, "2/3");
    Screenshot("purchase-button");

    Tap("AddSpace");
    WaitUntilShown("AddSpaceUpgrade");
    Settle();
    EXPECT_TRUE(ShowsText("section for 200 gold"));
    EXPECT_TRUE(ShowsText("2.5k"));
    EXPECT_TRUE(ShowsText("18.4k"));
    Screenshot("purchase-popup");
    // A second tap while the popup goes out must not pay twice.
    const SeenObject upgrade = Find("AddSpaceUpgrade");
    Tap(upgrade);
    Tap(upgrade);
    WaitUntilShown("AddingSpace/Scrim");

    StepUntil([&] { return IsShown("SpaceAdded/Scrim"); }, "the success display");
    StepSeconds(0.3f);
    Screenshot("purchase-added");
    EXPECT_EQ(RoomWidth(), width) << "the room widens once the display has gone";
    StepUntil([&] { return RoomWidth() > width; }, "a wider room");
    EXPECT_EQ(RoomWidth(), width + 5);
    EXPECT_TRUE(SparksFly());
    // The button waits for the camera at the new end: where it is, the room now goes on.
    const float at = Camera().Position();
    bool isShownBeforeTheDrive = false;
    StepUntil(
        [&] {
            isShownBeforeTheDrive |= IsShown("AddSpace");
            return Camera().Position() > at + 0.5f;
        },
        "the drive to the new end");
    EXPECT_FALSE(isShownBeforeTheDrive);
    StepUntil([&] { return Camera().IsAtEndOfDrag() && IsShown("AddSpace"); }, "the camera at the new end");
    Settle();
    Screenshot("purchase-wider");

    ASSERT_EQ(Backend().Count(kPurchase), 1);
    EXPECT_EQ(engine::Json::Parse(Backend().Requests(kPurchase)[0].Body)["spaceSequence"].Write(), "2");
    EXPECT_EQ(StoredSpaces(), "2");
    EXPECT_EQ(Gold("mika"), "2300");
    // The last space is the limit, where the button stays greyed.
    EXPECT_EQ(Find("AddSpace/Count").Text, "3/3");
    EXPECT_EQ(ButtonText(), "Adding\nSpace...");
    Tap("AddSpace");
    StepSeconds(0.5f);
    EXPECT_FALSE(IsShown("AddSpaceUpgrade"));

    // Once from the module's own copy of the gallery, and once from the backend.
    Drag(Point{200, 180}, Point{1100, 180});
    WaitUntilHidden("AddSpace");
    Tap("EditorBack");
    Tap("ExitDiscard");
    WaitForEvent("ExitGallery");
    Edit();
    EXPECT_EQ(RoomWidth(), width + 5);
    Start();
    Edit();
    EXPECT_EQ(RoomWidth(), width + 5);
    EXPECT_EQ(Backend().Count(kPurchase), 1);
}

TEST_F(PurchaseVisitTest, TooLittleGoldOffersNoUpgrade) {
    Edit("noor");
    GoToRoomEnd();
    Tap("AddSpace");
    WaitUntilShown("AddSpaceClose");
    Settle();
    EXPECT_TRUE(ShowsText("costs 200 gold"));
    EXPECT_TRUE(ShowsText("Top up your gold in the app"));
    EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
    Screenshot("purchase-no-gold");

    // The host reports more gold: the next opening offers the upgrade.
    Tap("AddSpaceClose");
    WaitUntilShown("AddSpace");
    Post(sandbox::GoldVelmorasMessage(1234.9));
    Tap("AddSpace");
    WaitUntilShown("AddSpaceUpgrade");
    EXPECT_TRUE(ShowsText("1.23k"));

    // A new request of the host takes the offer away with the room.
    Edit("noor");
    EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
    EXPECT_FALSE(IsShown("AddSpace"));
    EXPECT_EQ(Backend().Count("space/purchase"), 0);
}

TEST_F(PurchaseVisitTest, ThePriceIsReadWhenThePopupOpensAfterTheFirstReadingFailed) {
    // The popup reads the player's galleries as the room starts, side by side with the load. A gallery opened by its
    // id is found without them, so the popup's reading is the first.
    Backend().On("GET avatars/api/users/me/gallery-instances").Once().Answer(500);
    EditOwnGallery(Backend(), "mika", {.GalleryId = kGallery});
    EXPECT_EQ(Log.TakeErrors("500"), 1);
    GoToRoomEnd();
    Tap("AddSpace");
    WaitUntilShown("AddSpaceUpgrade");
    EXPECT_TRUE(ShowsText("section for 200 gold"));
}

TEST_F(PurchaseVisitTest, ARefusalOrAStalledRequestLeavesTheRoomAsItWas) {
    struct Case {
        const char* Name;
        std::function<void(test::TestBackend::Rule&)> Fault;
        const char* Display;
        // What the button says once the answer is in: a space sold after the time-out counts, and the last one is
        // not for sale.
        const char* Count;
        const char* Button;
    };
    const Case cases[]{
        {"too little gold on the backend", [](auto& rule) { rule.Answer(402); }, "SpaceNotAdded", "2/3", "Add\nSpace"},
        {"a dropped connection", [](auto& rule) { rule.Drop(); }, "SpaceNotAdded", "2/3", "Add\nSpace"},
        {"a stalled request", [](auto& rule) { rule.Stall(); }, "SpaceTimedOut", "3/3", "Adding\nSpace..."},
    };
    Edit();
    const float width = RoomWidth();
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.Name);
        auto& rule = Backend().On(kPurchase);
        fault.Fault(rule);
        GoToRoomEnd();
        Tap("AddSpace");
        Tap("AddSpaceUpgrade");
        WaitUntilShown("AddingSpace/Scrim");
        StepSeconds(0.3f);
        Screenshot("purchase-adding");
        const std::string display = std::string(fault.Display) + "/Scrim";
        StepUntil([&] { return IsShown(display); }, display);
        StepSeconds(0.3f);
        Screenshot(std::string("purchase-") + fault.Display);
        if (IsShown("AddSpaceDismiss")) {
            Tap("AddSpaceDismiss");
            // Back, but greyed while the request is out.
            WaitUntilShown("AddSpace");
            EXPECT_EQ(ButtonText(), "Adding\nSpace...");
        }
        WaitUntilHidden(display);
        rule.Release();
        WaitUntilShown("AddSpace");
        StepUntil([&] { return Find("AddSpace/Count").Text == fault.Count && ButtonText() == fault.Button; },
                  "the button as the answer leaves it");
        EXPECT_EQ(RoomWidth(), width);
        EXPECT_FALSE(SparksFly());
    }
    EXPECT_EQ(Backend().Count(kPurchase), 3);
    // The stalled one went through in the end: it is not paid for twice, and shows at the next visit.
    EXPECT_EQ(StoredSpaces(), "2");
    EXPECT_EQ(Gold("mika"), "2300");
    Start();
    Edit();
    EXPECT_EQ(RoomWidth(), width + 5);
}

TEST_F(PurchaseVisitTest, ASpaceSoldWithoutAnAnswerCountsAtTheNextVisit) {
    Edit();
    const float width = RoomWidth();
    Backend().On(kPurchase).Once().Cut();
    GoToRoomEnd();
    Tap("AddSpace");
    Tap("AddSpaceUpgrade");
    StepUntil([&] { return IsShown("SpaceNotAdded/Scrim"); }, "the error display");
    WaitUntilHidden("SpaceNotAdded/Scrim");
    EXPECT_EQ(RoomWidth(), width);
    EXPECT_EQ(StoredSpaces(), "2");
    Log.TakeErrors();

    Drag(Point{200, 180}, Point{1100, 180});
    WaitUntilHidden("AddSpace");
    Tap("EditorBack");
    Tap("ExitDiscard");
    WaitForEvent("ExitGallery");
    Edit();
    EXPECT_EQ(RoomWidth(), width + 5);
    // The space after the sold one is the last, which is not for sale.
    GoToRoomEnd();
    EXPECT_EQ(Find("AddSpace/Count").Text, "3/3");
    EXPECT_EQ(ButtonText(), "Adding\nSpace...");
    EXPECT_EQ(Backend().Count(kPurchase), 1);
}

TEST_F(PurchaseVisitTest, AGalleryLoadedWhileThePurchaseRunsIsNotWidened) {
    auto& purchase = Backend().On(kPurchase).Stall();
    Edit();
    const float width = RoomWidth();
    GoToRoomEnd();
    Tap("AddSpace");
    Tap("AddSpaceUpgrade");
    StepUntil([&] { return purchase.Hits() == 1; }, "the purchase request");

    Preview("noor");
    const float theirs = RoomWidth();
    purchase.Release();
    StepUntil([&] { return StoredSpaces() == "2"; }, "the purchase to go through");
    // Past the success display, whose end would widen the room.
    StepSeconds(4);
    EXPECT_EQ(RoomWidth(), theirs);
    EXPECT_FALSE(SparksFly());
    EXPECT_FALSE(IsShown("SpaceAdded/Scrim"));

    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    Edit();
    EXPECT_EQ(RoomWidth(), width + 5);
}

TEST_F(PurchaseVisitTest, APurchaseThatOutlivesItsVisitShowsAndMovesNothingInTheNext) {
    // Answered after the time-out, whose display belonged to the visit that asked.
    ReplaceTheVisitDuringAPurchase([this] { Edit(); }, 21);
}

TEST_F(PurchaseVisitTest, APurchaseThatOutlivesItsVisitShowsAndMovesNothingInAnothersGallery) {
    // Answered within the time, so that a success would have swept the camera to the end of their room.
    ReplaceTheVisitDuringAPurchase([this] { Preview("noor"); }, 1);
}

TEST_F(PurchaseVisitTest, TheNextVisitOfTheGalleryCountsWhatAPurchaseOfTheVisitBeforeCameTo) {
    struct Case {
        const char* Name;
        std::function<void(test::TestBackend::Rule&)> Fault;
        // The space sold is the last for sale, where the button stays greyed.
        const char* Count;
        const char* Button;
    };
    const Case cases[]{
        {"refused", [](auto& rule) { rule.Answer(402); }, "2/3", "Add\nSpace"},
        {"sold", [](auto&) {}, "3/3", "Adding\nSpace..."},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.Name);
        auto& purchase = Backend().On(kPurchase).Stall();
        answer.Fault(purchase);
        Edit();
        GoToRoomEnd();
        Tap("AddSpace");
        Tap("AddSpaceUpgrade");
        StepUntil([&] { return purchase.Hits() == 1; }, "the purchase request");

        // The host opens the gallery again, and the player goes back to its end while the answer is out.
        Edit();
        GoToRoomEnd();
        EXPECT_EQ(ButtonText(), "Adding\nSpace...");
        purchase.Release();
        StepUntil([&] { return Find("AddSpace/Count").Text == answer.Count && ButtonText() == answer.Button; },
                  "the button as the answer leaves it");
    }
    EXPECT_EQ(StoredSpaces(), "2");
    EXPECT_EQ(Backend().Count(kPurchase), 2);
}

TEST_F(PurchaseVisitTest, APressBegunBeforeTheHostReplacesTheVisitEndsWithIt) {
    // The finger is on the button as the app opens the gallery for a look, and comes up while it loads: a frame
    // later, or in the frame of the request, where the app's touch waits in the queue behind it.
    for (const bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame ? "lifted in the same frame" : "lifted a frame later");
        Edit();
        GoToRoomEnd();
        const Point button = Find("AddSpace").Center();
        Phone().Gallery().Touch(0, VELMORA_TOUCH_DOWN, button);
        Phone().Step(2);
        Request(VisitMode::Preview);
        if (!sameFrame)
            Phone().Step(1);
        Phone().Gallery().Touch(0, VELMORA_TOUCH_UP, button);
        Phone().Step(1);
        EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
        WaitForEvent("GalleryReady");
        Settle();
        EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
        EXPECT_EQ(Backend().Count(kPurchase), 0);
    }
}

TEST_F(PurchaseVisitTest, TheOfferGoesWithItsVisitAndComesBackOnlyInTheNextRoom) {
    // Noor's gallery is slow to come, so that the room in view is still Mika's: the button rests there, or would slide
    // back in as the popup goes out.
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "as the popup closes" : "at rest");
        auto& next = Backend().On("GET avatars/api/users/noor/gallery-instances").Stall();
        Edit();
        GoToRoomEnd();
        const Point button = Find("AddSpace").Center();
        if (closing) {
            Tap("AddSpace");
            WaitUntilShown("AddSpaceClose");
            Settle();
            Tap("AddSpaceClose");
        }
        Request(VisitMode::Preview, "noor");
        StepUntil([&] { return next.Hits() == 1; }, "the next gallery's request");
        StepSeconds(1);
        EXPECT_FALSE(IsShown("AddSpace"));
        Tap(button);
        StepSeconds(1);
        EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
        next.Release();
        WaitForEvent("GalleryReady");
        Settle();
    }
    EXPECT_EQ(Backend().Count(kPurchase), 0);
    // The player's own room offers it again.
    Edit();
    GoToRoomEnd();
}

TEST_F(PurchaseVisitTest, TheCameraStopsWhereItIsWhenTheVisitEnds) {
    struct Case {
        const char* Name;
        std::function<void()> Start;
    };
    const Case cases[]{
        {"gliding after a fling",
         [this] {
             Fling(Point{700, 400}, Point{500, 400});
         }},
        {"driving to the end of a bought space",
         [this] {
             GoToRoomEnd();
             Tap("AddSpace");
             Tap("AddSpaceUpgrade");
             const float before = Camera().Position();
             StepUntil([&] { return Camera().Position() > before + 0.5f; }, "the camera's drive to the new end");
         }},
    };
    for (const Case& moving : cases) {
        SCOPED_TRACE(moving.Name);
        // The next room is slow to come, so that the camera is still in this one.
        auto& next = Backend().On("GET avatars/api/users/noor/gallery-instances").Stall();
        Edit();
        moving.Start();
        Request(VisitMode::Preview, "noor");
        Phone().Step(1);
        const float at = Camera().Position();
        StepUntil([&] { return next.Hits() == 1; }, "the next gallery's request");
        StepSeconds(1);
        EXPECT_EQ(Camera().Position(), at);
        EXPECT_FALSE(IsShown("AddSpace"));
        // Nor do the sparks of a new space fly on.
        EXPECT_FALSE(SparksFly());
        next.Release();
        WaitForEvent("GalleryReady");
        Settle();
    }
}

TEST_F(PurchaseVisitTest, AnUpgradeChosenAsTheHostReplacesTheVisitBuysNothing) {
    Edit();
    GoToRoomEnd();
    Tap("AddSpace");
    WaitUntilShown("AddSpaceUpgrade");
    Settle();
    // The app opens Noor's gallery while the popup goes out, before the purchase is asked for.
    Tap("AddSpaceUpgrade");
    Preview("noor");
    Settle();
    EXPECT_EQ(Backend().Count(kPurchase), 0);
    EXPECT_EQ(StoredSpaces(), "1");
    EXPECT_EQ(Gold("mika"), "2500");
    EXPECT_FALSE(IsShown("AddingSpace/Scrim"));
}

TEST_F(PurchaseVisitTest, TheButtonThePopupAndTheDisplaysFitANotchedScreenAndATurn) {
    auto& purchase = Backend().On(kPurchase).Stall();
    Start(kNotched);
    Edit();
    GoToRoomEnd();
    const SeenObject button = Find("AddSpace");
    // Inside the safe area, at its right end.
    EXPECT_GE(button.Rect.x, 120);
    EXPECT_LE(button.Rect.x + button.Rect.width, 2280);
    EXPECT_GT(button.Rect.x + button.Rect.width, 2280 - 80);
    Screenshot("purchase-notched-button");
    Tap("AddSpace");
    WaitUntilShown("AddSpaceUpgrade");
    Settle();
    Screenshot("purchase-notched-popup");
    Tap("AddSpaceUpgrade");
    WaitUntilShown("AddingSpace/Scrim");
    StepSeconds(0.5f);
    Screenshot("purchase-notched-adding");

    // Turned, the phone asks to be turned back, and the purchase goes on unseen.
    Resize(kPortrait);
    WaitUntilShown("RotatePhoneOverlay");
    Settle();
    EXPECT_FALSE(IsShown("AddingSpace/Scrim"));
    Screenshot("purchase-portrait");
    StepSeconds(20);
    EXPECT_FALSE(IsShown("AddSpaceDismiss"));
    Resize(kNotched);
    WaitUntilShown("AddSpaceDismiss");
    Settle();
    Screenshot("purchase-notched-timed-out");
    Tap("AddSpaceDismiss");
    WaitUntilHidden("AddSpaceDismiss");
    purchase.Release();
}

TEST_F(PurchaseVisitTest, OnlyTheRoomsOwnerIsOfferedASpace) {
    for (const bool isPopupOpen : {false, true}) {
        SCOPED_TRACE(isPopupOpen ? "the popup open" : "the button at rest");
        Edit();
        GoToRoomEnd();
        if (isPopupOpen) {
            Tap("AddSpace");
            WaitUntilShown("AddSpaceUpgrade");
        }
        // The host signs Noor in while Mika's edit goes on: Mika's room is not hers to pay for. Nor does the HUD make
        // way at the end for an offer that is not made: she can leave.
        SignIn(Backend(), "noor");
        Settle();
        EXPECT_FALSE(IsShown("AddSpace"));
        EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
        EXPECT_TRUE(IsShown("EditorBack"));
        EXPECT_FALSE(ReturnToTheEnd());
        EXPECT_TRUE(IsShown("EditorBack"));

        // Noor asks to leave; Mika signs in again with the camera still at the end. Nothing comes over the question,
        // and the offer waits for the room's next arrival at its end.
        Tap("EditorBack");
        WaitUntilShown("ExitStay");
        SignIn(Backend(), "mika");
        Settle();
        EXPECT_FALSE(IsShown("AddSpace"));
        Tap("ExitStay");
        WaitUntilHidden("ExitStay");
        Settle();
        EXPECT_FALSE(IsShown("AddSpace"));
        EXPECT_FALSE(IsShown("AddSpaceUpgrade"));
        EXPECT_TRUE(IsShown("EditorBack"));
        EXPECT_TRUE(ReturnToTheEnd());
        EXPECT_FALSE(IsShown("EditorBack"));
    }
    EXPECT_EQ(Backend().Count(kPurchase), 0);
    EXPECT_EQ(Gold("mika"), "2500");
}

TEST_F(PurchaseVisitTest, APopupAskedForBeforeAnotherPlayerSignsInStaysClosed) {
    Edit();
    GoToRoomEnd();
    // A change of account drops the gallery's record. Read again for Mika as the room reaches its end, it is held, and
    // the tap waits for it.
    SignIn(Backend(), "noor");
    Settle();
    SignIn(Backend(), "mika");
    Settle();
    auto& record = Backend().On("GET avatars/api/users/me/gallery-instances").Stall();
    ASSERT_TRUE(ReturnToTheEnd());
    StepUntil([&] { return record.Hits() >= 1; }, "Mika's gallery record");
    Tap("AddSpace");

    // Noor signs in while the popup waits for its price, which then comes from her own record.
    SignIn(Backend(), "noor");
    Settle();
    record.Release();
    Settle();
    EXPECT_FALSE(IsShown("AddSpaceClose"));
    EXPECT_FALSE(IsShown("AddSpace"));
    EXPECT_TRUE(IsShown("EditorBack"));

    // Mika has her room's offer again, and it opens.
    SignIn(Backend(), "mika");
    Settle();
    ASSERT_TRUE(ReturnToTheEnd());
    Tap("AddSpace");
    WaitUntilShown("AddSpaceUpgrade");
    EXPECT_EQ(Backend().Count(kPurchase), 0);
}

TEST_F(PurchaseVisitTest, AnOfferThatWaitsAcrossAChangeOfAccountComesToNothing) {
    // Mika's offer waits on something while the host signs Noor in, and Mika again. When the wait ends, nothing of the
    // offer comes back beside the HUD or over what Noor opened meanwhile, and the next arrival at the end offers it.
    struct Case {
        const char* Name;
        bool OpensTheExitQuestion;
        bool WaitsForTheTimeOut;
    };
    const std::string record = "GET avatars/api/users/me/gallery-instances";
    for (const Case& wait : {Case{"the popup's price", false, false}, Case{"the price, under a question", true, false},
                             Case{"the time-out display", false, true}}) {
        SCOPED_TRACE(wait.Name);
        Edit();
        GoToRoomEnd();
        test::TestBackend::Rule* held = nullptr;
        if (wait.WaitsForTheTimeOut) {
            held = &Backend().On(kPurchase).Stall();
            Tap("AddSpace");
            Tap("AddSpaceUpgrade");
            StepUntil([&] { return IsShown("AddSpaceDismiss"); }, "the time-out display");
        } else {
            // A change of account drops the gallery's record, which is then read again as the room reaches its end.
            SignIn(Backend(), "noor");
            Settle();
            SignIn(Backend(), "mika");
            Settle();
            held = &Backend().On(record).Stall();
            ASSERT_TRUE(ReturnToTheEnd());
            StepUntil([&] { return held->Hits() >= 1; }, "Mika's gallery record");
            Tap("AddSpace");
        }

        SignIn(Backend(), "noor");
        Settle();
        if (wait.OpensTheExitQuestion) {
            Tap("EditorBack");
            WaitUntilShown("ExitStay");
        }
        SignIn(Backend(), "mika");
        Settle();
        if (wait.WaitsForTheTimeOut)
            Tap("AddSpaceDismiss");
        else
            held->Release();
        Settle();
        StepSeconds(1);
        EXPECT_FALSE(IsShown("AddSpace"));
        EXPECT_FALSE(IsShown("AddSpaceClose"));
        if (wait.OpensTheExitQuestion) {
            EXPECT_TRUE(IsShown("ExitStay"));
            Tap("ExitStay");
            WaitUntilHidden("ExitStay");
        }
        EXPECT_TRUE(IsShown("EditorBack"));
        held->Release();
        Settle();
        EXPECT_TRUE(ReturnToTheEnd());
        EXPECT_FALSE(IsShown("EditorBack"));
        Backend().Heal();
    }
}

TEST_F(PurchaseVisitTest, AnEditOffersASpaceOnlyOnceItHasReadTheRecordWhateverTheVisitBeforeDid) {
    for (const bool isEditBefore : {false, true}) {
        SCOPED_TRACE(isEditBefore ? "after an edit that offered a space" : "after a preview");
        if (isEditBefore) {
            Edit();
            GoToRoomEnd();
            Drag(Point{200, 180}, Point{1100, 180});
            WaitUntilShown("EditorBack");
            Tap("EditorBack");
            Tap("ExitDiscard");
        } else {
            Preview();
            Tap("PreviewBack");
        }
        WaitForEvent("ExitGallery");
        // A change of account drops the gallery's record. In the next edit every reading of it fails but the loading's.
        SignIn(Backend(), "noor");
        Settle();
        SignIn(Backend(), "mika");
        Settle();
        auto& record = Backend().On("GET avatars/api/users/me/gallery-instances").Nth(2).Times(1000).Answer(500);
        Edit();
        ASSERT_GE(record.Hits(), 1);

        // No offer is made, so the HUD stays at the room's end.
        EXPECT_FALSE(PullToTheRoomEnd());
        EXPECT_TRUE(IsShown("EditorBack"));
        StepSeconds(1);
        EXPECT_FALSE(IsShown("AddSpace"));

        // The record reads again, and the HUD opens again as the phone is turned back. The next arrival at the end
        // makes the offer, and the HUD makes way for it.
        record.Release();
        Resize(kPortrait);
        WaitUntilShown("RotatePhoneOverlay");
        Resize(kLandscape);
        WaitUntilHidden("RotatePhoneOverlay");
        Settle();
        EXPECT_TRUE(ReturnToTheEnd());
        EXPECT_FALSE(IsShown("EditorBack"));
        Tap("AddSpace");
        WaitUntilShown("AddSpaceClose");
        Tap("AddSpaceClose");
        WaitUntilShown("AddSpace");
        Drag(Point{200, 180}, Point{1100, 180});
        WaitUntilShown("EditorBack");
        Tap("EditorBack");
        Tap("ExitDiscard");
        WaitForEvent("ExitGallery");
        EXPECT_GT(Log.TakeErrors(), 0);
    }
}

} // namespace
} // namespace velmora
