/*
 * Opens the cards, windows and overlays of an edit and a preview, taps the HUD's controls while
 * they are up, turns the phone, and checks that no two of them are in sight together. A card
 * counts as up when its entry in kCards is shown; CardsShown gathers these and the
 * ExpectOneCardAtMost checks judge them. WalkControls drives most of the tests: it has Reopen
 * restore the same starting point before a tap, then ends with TurnAndBack. Cards that go away by
 * themselves are watched over frames instead, since waiting for rest could miss them. The tests
 * run once for each screen given to the suite at the end.
 */
#include "chat/fake_chat.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "support/screen_cases.h"
#include "support/visit_test.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

namespace velmora {
namespace {

/// What shows that a card, a window or an overlay is up: one of its controls.
const std::vector<std::string> kCards{"IntroductionClose",
                                      "GuidesClose",
                                      "ExitStay",
                                      "ItemCardClose",
                                      "BackpackClose",
                                      "AddSpaceClose",
                                      "AddingSpace/Scrim",
                                      "SpaceAdded/Scrim",
                                      "SpaceNotAdded/Scrim",
                                      "SpaceTimedOut/Scrim",
                                      "ChatClose",
                                      "ErrorBack",
                                      "GraffitiTooltip/SafeArea/Bubble/Surface",
                                      "NicheStretchTooltip/SafeArea/Bubble/Surface",
                                      "SnapshotTooltip/SafeArea/Bubble/Surface",
                                      "InformationPopup/Scrim",
                                      "RotatePhoneOverlay",
                                      "LoadingOverlay"};
/// The controls that may stay in sight beside a card. The share has none: it waits for the host's answer.
const std::vector<std::string> kControls{"EditorBack", "EditorGuides", "EditorInventory", "PreviewBack",
                                         "ChatOpen",   "JumpBack",     "AddSpace"};
/// What takes a card away, in the order in which they are tried.
const std::vector<std::string> kCloses{"ExitStay",         "ItemCardClose",     "BackpackClose",     "GuidesClose",
                                       "ModerationCancel", "ModerationDone",    "ParticipantsClose", "ReactionsClose",
                                       "ChatClose",        "IntroductionClose", "AddSpaceClose"};

// The route that the purchase test stalls twice, first to refuse the sale and then to let it
// through.
constexpr const char* kPurchase = "POST gallery-instances/gallery-mika/space/purchase";

class CardsTest : public VisitTest, public testing::WithParamInterface<ScreenCase> {
protected:
    /// The same phone, upright: a notch at the side goes to the top.
    static sandbox::Screen Turned(const sandbox::Screen& screen) {
        // Width and height change places, and so do the safe area's sides. The notched 2400x1080
        // screen with {120, 0, 2160, 1040} becomes 1080x2400 with {0, 120, 1040, 2160}: the 120
        // kept free at the left are now kept free at the top.
        const velmora_rect& safe = screen.SafeArea;
        return {screen.Height, screen.Width, {safe.y, safe.x, safe.height, safe.width}};
    }

    std::vector<std::string> CardsShown() {
        // One look serves for all the names, so that the cards are compared at the same moment and
        // not across frames.
        const auto objects = Objects();
        std::vector<std::string> shown;
        for (const std::string& card : kCards)
            if (IsShown(card, objects))
                shown.push_back(card);
        return shown;
    }

    // No card at all passes too, so a test that needs a certain card to be up has to check that
    // itself. A failure is recorded and the test goes on.
    void ExpectOneCardAtMost(const std::string& what) {
        const auto shown = CardsShown();
        EXPECT_LE(shown.size(), 1u) << what << ": " << testing::PrintToString(shown) << "\n" << DescribeSituation();
    }

    /// Looks at every fourth frame for a second, for cards such as a tip that do not stay until the screen rests.
    void ExpectOneCardAtMostMeanwhile(const std::string& what) {
        // 15 looks, 4 frames apart, cover 60 frames. The first overlap ends the watch, or one
        // fault would be reported again at each later look.
        for (int look = 0; look < 15; ++look) {
            Step(4);
            const auto shown = CardsShown();
            if (shown.size() > 1u) {
                ADD_FAILURE() << what << ": " << testing::PrintToString(shown) << "\n" << DescribeSituation();
                return;
            }
        }
    }

    /// Taps each control in sight while `card` is up.
    void TapEachControlOver(const std::string& card) {
        // The card is asked for anew before each tap, because a tap or its own time may have taken
        // it away. The controls left are then passed over without a failure; nothing brings the
        // card back here, unlike in WalkControls.
        for (const std::string& control : kControls)
            if (IsShown(card) && IsShown(control)) {
                Tap(control);
                Settle();
                ExpectOneCardAtMost(control + " tapped over " + card);
            }
    }

    /// From the editor: takes one of `model`'s from the backpack, which the room then places at the screen's middle,
    /// and returns as soon as the backpack has gone, so that a tip that follows is still up. Answers the item's id.
    std::string PlaceFromBackpack(const std::string& subtype, const std::string& category, const std::string& model) {
        OpenBackpack();
        // Reads the title afresh at each call and ignores case, so "Art" also matches a title
        // drawn as "ART". The lengths have to match as well.
        const auto isTitled = [&] {
            return std::ranges::equal(*Find("BackpackTitle").Text, subtype,
                                      [](char a, char b) { return std::toupper(a) == std::toupper(b); });
        };
        // The tabs are tried in turn until the title fits. A subtype that is already open needs no
        // tap, and when none fits the check after the loop names the one that was sought.
        const auto tabs = FindAll("SubtypeTab");
        for (size_t tab = 0; tab < tabs.size() && !isTitled(); ++tab) {
            Tap(tabs[tab]);
            Settle();
        }
        EXPECT_TRUE(isTitled()) << subtype;
        Tap(FindText(category));
        Settle();
        // Cells are named "<index>_<item id>"; a stack opens at the first tap.
        const auto cell = [&] {
            // Cells may appear some frames after the category is tapped, so the search is repeated
            // until one turns up. The dashes around the model keep it from matching a part of a
            // longer word.
            std::optional<SeenObject> found;
            StepUntil(
                [&] {
                    for (const SeenObject& seen : FindAll("BackpackCell"))
                        if (seen.Path.find("-" + model + "-") != std::string::npos)
                            return found = seen, true;
                    return false;
                },
                "a cell of " + model);
            return *found;
        };
        // The first tap either takes a single item or opens a stack. If the backpack is still up
        // half a second later, a cell is looked for again and tapped, and `chosen` is replaced so
        // that the id returned is that of the item tapped last.
        SeenObject chosen = cell();
        Tap(chosen);
        StepSeconds(0.5f);
        if (IsShown("BackpackClose"))
            Tap(chosen = cell());
        WaitUntilHidden("BackpackClose");
        // Cuts the item's id out of the cell's path. In a path such as
        // "Grid/2_mika-alcove-oak-1/Face/Icon", `end` is the slash before "Face", the slash before
        // "2" starts the cell's name, and the text after its first underscore is
        // "mika-alcove-oak-1". Starting at that slash keeps underscores of parent names out of it.
        const size_t end = chosen.Path.rfind("/Face/");
        const size_t begin = chosen.Path.find('_', chosen.Path.rfind('/', end - 1)) + 1;
        return chosen.Path.substr(begin, end - begin);
    }

    /// Turns the phone upright, where only the request to turn it back is to be seen, and back again, where `card` is
    /// to be up as it was.
    void TurnAndBack(const std::string& card, const std::function<void()>& upright = {}) {
        const std::string name = "cards-" + card + "-" + GetParam().Name;
        Screenshot(name);
        Resize(Turned(GetParam().Screen));
        Settle();
        ExpectOneCardAtMost("a turn to portrait with " + card);
        // While a share is pending the loading overlay stands in front of the request to turn, so
        // either will do. The count just before has already ruled out both at once.
        EXPECT_TRUE(IsShown("RotatePhoneOverlay") || IsShown("LoadingOverlay")) << card;
        Screenshot(name + "-turned");
        // Runs while the phone is still upright; an empty function is skipped.
        if (upright)
            upright();
        Resize(GetParam().Screen);
        Settle();
        ExpectOneCardAtMost("the turn back with " + card);
        // The count alone would also pass with nothing on the screen, so the card's return is
        // checked by name.
        EXPECT_TRUE(IsShown(card)) << "the turn back lost " << card << "\n" << DescribeSituation();
        Screenshot(name + "-back");
    }

    /// Where the room's things lie, on the screen or beside it, which tells where the camera is.
    std::map<std::string, velmora_rect> ItemPlaces() {
        // Keyed by the item's id, so that a look before a turn can be compared with one after it.
        // If several objects carry the same id, the last one's rectangle stays.
        std::map<std::string, velmora_rect> items;
        for (const SeenObject& object : Objects())
            if (object.Item)
                items[*object.Item] = object.Rect;
        return items;
    }

    /// Taps each control in sight, with the card that `open` brings up before every tap.
    void WalkControls(const std::string& card, const std::function<void()>& open, const std::string& home) {
        for (const std::string& control : kControls) {
            // The card is brought up before asking whether the control is in sight, since the
            // answer depends on what the card leaves uncovered. The previous tap may also have
            // closed the card or opened another.
            Reopen(card, open, home);
            if (!IsShown(control))
                continue;
            Tap(control);
            Settle();
            ExpectOneCardAtMost(control + " tapped over " + card);
        }
        // The last tap may have changed the screen, and the turn has to start with the card up.
        // Controls still in sight while upright are tapped one after another, with no reopening
        // between them.
        Reopen(card, open, home);
        TurnAndBack(card, [&] {
            for (const std::string& control : kControls)
                if (IsShown(control)) {
                    Tap(control);
                    Settle();
                    ExpectOneCardAtMost(control + " tapped in portrait after " + card);
                }
        });
    }

    // Brings the screen to a known state whatever the last tap did: closes what is open, returns
    // to the edit or the preview that `home` stands for, then has `open` bring up the card. `open`
    // may leave the waiting to this method.
    void Reopen(const std::string& card, const std::function<void()>& open, const std::string& home) {
        // One close a pass, and then a new look, as closing one card can uncover another. The
        // limit of four passes ends the loop for a card that nothing in kCloses takes away, such
        // as LoadingOverlay.
        for (int i = 0; i < 4 && !CardsShown().empty(); ++i)
            for (const std::string& close : kCloses)
                if (IsShown(close)) {
                    Tap(close);
                    Settle();
                    break;
                }
        // "EditorBack" stands for an edit; any other name leads to a preview of the gallery of
        // `_owner`, so a test that visits another gallery sets `_owner` before its first walk.
        if (!IsShown(home))
            home == "EditorBack" ? Edit() : Preview(_owner);
        // A card that outlasted the closing, as the share's overlay does, is not opened a second
        // time.
        if (!IsShown(card))
            open();
        WaitUntilShown(card);
        Settle();
    }

    /// Of the gallery that a preview opens.
    std::string _owner = "mika";
    /// For the tests that put it in the backend's place.
    test::FakeChatService _chat;
};

TEST_P(CardsTest, TheFirstVisitsCardsHoldTheScreenAgainstTheHud) {
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Request(VisitMode::Edit);
    WaitUntilShown("IntroductionClose");
    WaitUntilShown("ChatOpen");
    Settle();
    Screenshot(std::string("cards-welcome-") + GetParam().Name);
    // The welcome is not reopened between the taps: it has to withstand them all, which the check
    // by name after each tap shows.
    for (const std::string& control : kControls)
        if (IsShown(control)) {
            Tap(control);
            Settle();
            ExpectOneCardAtMost(control + " tapped over the welcome");
            EXPECT_TRUE(IsShown("IntroductionClose")) << control << " took the welcome away";
        }
    // A turn is no step of the road: the welcome comes back, and so do the guides that follow it.
    TurnAndBack("IntroductionClose");
    Tap("IntroductionClose");
    WaitUntilShown("GuidesClose");
    Settle();
    // Here the taps are followed by the count alone. The turn after the loop expects the guides to
    // be back, and so fails if they are lost.
    for (const std::string& control : kControls)
        if (IsShown(control)) {
            Tap(control);
            Settle();
            ExpectOneCardAtMost(control + " tapped over the guides");
        }
    TurnAndBack("GuidesClose");
    Tap("GuidesClose");
    WaitUntilHidden("GuidesClose");
}

TEST_P(CardsTest, EachCardOfAnEditMeetsEachControlAloneOnTheScreen) {
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Edit();
    WaitUntilShown("ChatOpen");
    // The walks need no tidying up between them, because each begins with Reopen, which closes
    // what the one before left open.
    WalkControls(
        "ItemCardClose", [&] { Tap(FindItem(kSneaker)); }, "EditorBack");
    WalkControls(
        "ExitStay", [&] { Tap("EditorBack"); }, "EditorBack");
    WalkControls(
        "BackpackClose", [&] { Tap("EditorInventory"); }, "EditorBack");
    WalkControls(
        "GuidesClose", [&] { Tap("EditorGuides"); }, "EditorBack");
}

TEST_P(CardsTest, TheShareTheAddSpacePopupAndTheFullChatMeetEachControlAloneOnTheScreen) {
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Edit();
    WaitUntilShown("ChatOpen");
    WalkControls(
        "ChatClose", [&] { Tap("ChatOpen"); }, "EditorBack");
    WalkControls(
        "AddSpaceClose",
        [&] {
            // The AddSpace button shows when the camera is past the room's end, so the room is
            // pulled before the tap. A failed ASSERT leaves this lambda and not the test; Reopen
            // then goes on to wait for the popup.
            ASSERT_TRUE(PullToTheRoomEnd());
            Tap("AddSpace");
        },
        "EditorBack");
    // The share waits for the host's answer under the loading overlay, which no tap gets through.
    WalkControls(
        "LoadingOverlay", [&] { Tap("EditorShare"); }, "EditorBack");
    // The walk leaves the share pending, and the host's answer is what takes the overlay down.
    Post(sandbox::ShareResultMessage(sandbox::ShareResult::Success));
    WaitUntilHidden("LoadingOverlay");
    Settle();
    ExpectOneCardAtMost("the share's end");
}

TEST_P(CardsTest, ATipGivesWayToWhatThePlayerOpensAfterIt) {
    struct Case {
        const char* Subtype;
        const char* Category;
        const char* Model;
        const char* Tip;
        const char* Control;
        const char* Opened;
    };
    // Each tip shows once to a player.
    const Case cases[]{
        {"Art", "Graffiti", "fresh-tag", "GraffitiTooltip/SafeArea/Bubble/Surface", "ChatOpen", "ChatClose"},
        {"Architecture", "Niches", "alcove", "NicheStretchTooltip/SafeArea/Bubble/Surface", "EditorBack", "ExitStay"},
    };
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Edit();
    WaitUntilShown("ChatOpen");
    // To the room's bare right half, where what comes from the backpack overlaps nothing.
    Drag(Point{1100, 300}, Point{100, 300});
    Settle();
    for (const Case& tip : cases) {
        SCOPED_TRACE(tip.Tip);
        const std::string id = PlaceFromBackpack(tip.Subtype, tip.Category, tip.Model);
        WaitUntilShown(tip.Tip);
        // No Settle between the tip and this tap, as the tip could be gone by the time the screen
        // rests. The frames after the tap are watched instead, where the tip and the newly opened
        // card could show together.
        Tap(tip.Control);
        ExpectOneCardAtMostMeanwhile(std::string(tip.Control) + " tapped over " + tip.Tip);
        WaitUntilShown(tip.Opened);
        EXPECT_FALSE(IsShown(tip.Tip)) << "the tip stays over " << tip.Opened;
        Screenshot("cards-tip-" + std::string(tip.Category) + "-" + GetParam().Name);
        // The control that shows the opened card is up is also the one that closes it: ChatClose
        // for the chat, ExitStay for the exit popup.
        Tap(tip.Opened);
        WaitUntilShown("EditorBack");
        Settle();
        // Out of the way of the next one, which comes to the middle too.
        const velmora_rect placed = FindItem(id).Rect;
        // MoveItem takes a distance, so the present corner is subtracted from the wanted one. An
        // item at (600, 250) is moved by (430, -210) and ends with its corner at (1030, 40).
        MoveItem(id, Point{1030 - placed.x, 40 - placed.y});
    }
}

TEST_P(CardsTest, TheSnapshotsTipAndItsSavingPopupMeetEachControlAloneOnTheScreen) {
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Edit();
    WaitUntilShown("ChatOpen");
    // The tip comes before the snapshot's controls.
    Tap("EditorBack");
    Tap("ExitSave");
    WaitUntilShown("SnapshotTooltip/SafeArea/Bubble/Surface");
    // Both conditions are asked again for each control, since the tip may run out meanwhile. The
    // wait for SnapshotDone after the loop holds in either case.
    for (const std::string& control : kControls)
        if (IsShown("SnapshotTooltip/SafeArea/Bubble/Surface") && IsShown(control)) {
            Tap(control);
            ExpectOneCardAtMostMeanwhile(control + " tapped over the snapshot's tip");
        }
    WaitUntilShown("SnapshotDone");
    Tap("SnapshotDone");
    ExpectOneCardAtMostMeanwhile("the saving over the snapshot's tip");
    for (const std::string& control : kControls)
        if (IsShown("InformationPopup/Scrim") && IsShown(control)) {
            Tap(control);
            ExpectOneCardAtMostMeanwhile(control + " tapped over the saving");
        }
    // The saving has to lead out of the gallery by itself, whatever was tapped over its popup.
    WaitForEvent("ExitGallery");
}

TEST_P(CardsTest, ThePurchasesDisplaysMeetEachControlAloneOnTheScreen) {
    const auto buy = [&] {
        ASSERT_TRUE(PullToTheRoomEnd());
        Settle();
        Tap("AddSpace");
        Tap("AddSpaceUpgrade");
        WaitUntilShown("AddingSpace/Scrim");
    };
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Edit();
    WaitUntilShown("ChatOpen");
    // Held past the time-out, and refused then; only the last space may be sold in a visit.
    auto& refused = Backend().On(kPurchase).Once().Answer(402).Stall();
    // The stall is set before the purchase is sent, so the answer stays held and the displays last
    // long enough to be tapped over.
    buy();
    TapEachControlOver("AddingSpace/Scrim");
    StepUntil([&] { return IsShown("SpaceTimedOut/Scrim"); }, "the time-out");
    Settle();
    TapEachControlOver("SpaceTimedOut/Scrim");
    Tap("AddSpaceDismiss");
    WaitUntilHidden("SpaceTimedOut/Scrim");
    // The refusal arrives after the time-out's popup has been dismissed. The second purchase has
    // to wait for the label to read as an offer again.
    refused.Release();
    StepUntil([&] { return Find("AddSpace/Label").Text == "Add\nSpace"; }, "the button for sale again");

    auto& held = Backend().On(kPurchase).Stall();
    buy();
    TapEachControlOver("AddingSpace/Scrim");
    held.Release();
    // The count sits inside the condition, so it is taken at each look while one display gives way
    // to the next, and not just once the space is added.
    StepUntil(
        [&] {
            ExpectOneCardAtMost("the purchase's displays");
            return IsShown("SpaceAdded/Scrim");
        },
        "the space added");
    TapEachControlOver("SpaceAdded/Scrim");
    WaitUntilHidden("SpaceAdded/Scrim");
    Settle();
    EXPECT_TRUE(CardsShown().empty()) << testing::PrintToString(CardsShown());
}

TEST_P(CardsTest, ThePanelsOfTheWholeChatMeetEachControlAloneOnTheScreen) {
    Start(GetParam().Screen);
    _chat.Owner = _chat.User("noor");
    // Swapped after Start and before Preview, so that this visit's chat comes from the fake. The
    // container is given a pointer to the fixture's own member, which the fixture keeps.
    engine::SceneContext::Of("Bootstrap").GetContainer().Rebind<IChatClientFactory>().FromInstance(&_chat);
    _owner = "noor";
    Preview(_owner);
    WaitUntilShown("ChatOpen");
    // This message is what openReactions holds a finger on, so it has to be said before the walks
    // that need it.
    _chat.Current().Say("noor", "look at this shelf");
    // Can be called with the chat open or closed, which lets the other openers build on it.
    const auto openChat = [&] {
        if (!IsShown("ChatClose"))
            Tap("ChatOpen");
        WaitUntilShown("ChatClose");
        Settle();
    };
    const auto openReactions = [&] {
        openChat();
        Hold(FindText("look at this shelf"), 0.7f);
        Release();
    };
    WalkControls(
        "ParticipantsClose", [&] { openChat(), Tap("ChatParticipants"); }, "PreviewBack");
    WalkControls("ReactionsClose", openReactions, "PreviewBack");
    WalkControls(
        "ModerationCancel", [&] { openReactions(), Tap("ChatMute"); }, "PreviewBack");
    WalkControls(
        "ModerationConfirm", [&] { openReactions(), Tap("ChatReport"); }, "PreviewBack");
    // The walk's turn back leaves the report's panel up, so it can be confirmed without being
    // opened again.
    Tap("ModerationConfirm");
    WaitUntilShown("ModerationDone");
    TapEachControlOver("ModerationDone");
    Tap("ModerationDone");
    WaitUntilHidden("ModerationDone");
}

TEST_P(CardsTest, TheCardOfAPreviewMeetsEachControlAloneOnTheScreen) {
    Start(GetParam().Screen);
    Preview();
    WalkControls(
        "ItemCardClose", [&] { Tap(FindItem(kSneaker)); }, "PreviewBack");
}

TEST_P(CardsTest, TheWholeChatWaitsUnseenBehindTheRequestToTurnThePhone) {
    ChatUrl = Backend().ChatUrl();
    _owner = "noor";
    Start(GetParam().Screen);
    Preview(_owner);
    WalkControls(
        "ChatClose", [&] { Tap("ChatOpen"); }, "PreviewBack");
}

TEST_P(CardsTest, TheKeyboardGoesDownBeneathTheRequestToTurnThePhoneAndComesBackWithTheTurnBack) {
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    Preview("noor");
    WaitUntilShown("ChatOpen");
    Tap("ChatOpen");
    WaitUntilShown("ChatSend");
    Settle();
    // Measured before the input is tapped, as the place to which the chat has to return once the
    // message is sent.
    const float rest = Find("ChatSend").Rect.y;
    Tap("ChatInput");
    StepUntil([&] { return Find("ChatSend").Rect.y != rest; }, "the lift");
    Type("half");
    Settle();
    // Taken after the screen has settled, since a height read during the lift would not match the
    // one after the turn.
    const float lifted = Find("ChatSend").Rect.y;
    ASSERT_TRUE(IsKeyboardShown());

    Resize(Turned(GetParam().Screen));
    WaitUntilShown("RotatePhoneOverlay");
    Settle();
    EXPECT_FALSE(IsKeyboardShown()) << "the keyboard stays up behind the overlay";

    // The input is as the player left it: still being typed into, with the chat lifted above its keyboard.
    Resize(GetParam().Screen);
    WaitUntilHidden("RotatePhoneOverlay");
    Settle();
    EXPECT_TRUE(IsKeyboardShown()) << "the chat sits lifted above a keyboard that is gone";
    EXPECT_NEAR(Find("ChatSend").Rect.y, lifted, 1);
    // "half" was typed before the turn and "way" after it, with no new tap on the input. The
    // message "halfway" appears only if both the text and the typing survived.
    Type("way");
    PressKey(VELMORA_KEY_ENTER);
    StepUntil([&] { return ShowsText("halfway"); }, "the message");
    Settle();
    EXPECT_NEAR(Find("ChatSend").Rect.y, rest, 1);
    EXPECT_FALSE(IsKeyboardShown());
}

TEST_P(CardsTest, TheAddSpacePopupTheCameraAndTheHudAreAsTheyWereAfterATurn) {
    Start(GetParam().Screen);
    Edit();
    ASSERT_TRUE(PullToTheRoomEnd());
    Tap("AddSpace");
    WaitUntilShown("AddSpaceClose");
    Settle();
    const auto items = ItemPlaces();
    // With no items the comparison below would pass without having checked anything.
    ASSERT_FALSE(items.empty());
    // The HUD may be shown or hidden beside the popup; what counts is that the turn does not
    // change it.
    const bool hudShown = IsShown("EditorBack");
    TurnAndBack("AddSpaceClose");
    EXPECT_EQ(IsShown("EditorBack"), hudShown) << "the HUD beside the popup";
    const auto after = ItemPlaces();
    for (const auto& [id, rect] : items) {
        // Checked with ASSERT because `at` throws for an id that is missing. Only x is compared,
        // within one pixel, to tell whether the camera has moved sideways.
        ASSERT_TRUE(after.contains(id)) << id << " has gone";
        EXPECT_NEAR(after.at(id).x, rect.x, 1) << id;
    }
    Tap("AddSpaceClose");
    WaitUntilShown("AddSpace");
}

TEST_P(CardsTest, TheSharesOverlayAloneCoversTheRequestToTurnThePhone) {
    Start(GetParam().Screen);
    Edit();
    Tap("EditorShare");
    // Once the event is out the host owes an answer, and the overlay stays up until the test posts
    // one.
    WaitForEvent("Share");
    Settle();
    ExpectOneCardAtMost("the share's overlay");
    Resize(Turned(GetParam().Screen));
    Settle();
    // Together with the count after it, this shows that the request to turn is not in sight: both
    // overlays are in kCards, so seeing the two would make it two cards.
    EXPECT_TRUE(IsShown("LoadingOverlay"));
    ExpectOneCardAtMost("a turn to portrait during the share");
    Screenshot("cards-share-" + std::string(GetParam().Name) + "-turned");
    // The answer comes while the phone is still upright, so the request to turn has to appear as
    // the overlay goes.
    Post(sandbox::ShareResultMessage(sandbox::ShareResult::Success));
    WaitUntilShown("RotatePhoneOverlay");
    Settle();
    ExpectOneCardAtMost("the share's end in portrait");
    Resize(GetParam().Screen);
    WaitUntilShown("EditorBack");
    Settle();
    EXPECT_TRUE(CardsShown().empty()) << testing::PrintToString(CardsShown());
}

TEST_P(CardsTest, TheItemCardLeavesTheCompactChatAndTheHudUncovered) {
    // Edges that merely touch do not count. A card from x 100 to 300 and a button that starts at
    // 300 are apart, as 300 < 300 is false.
    const auto overlaps = [](const velmora_rect& a, const velmora_rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    ChatUrl = Backend().ChatUrl();
    Start(GetParam().Screen);
    for (const bool isEdit : {true, false}) {
        isEdit ? Edit() : Preview();
        if (isEdit)
            WaitUntilShown("ChatOpen");
        Tap(FindItem(kSneaker));
        WaitUntilShown("ItemCardClose");
        Settle();
        const velmora_rect card = Find("ItemCard/SafeArea/Card/Surface").Rect;
        // One list serves both kinds of visit: a name that is not on the screen yields no objects,
        // and so nothing to compare.
        for (const char* beside : {"ChatOpen", "EditorBack", "EditorGuides", "EditorShare", "EditorInventory",
                                   "EditorChat", "PreviewBack", "PreviewChat"})
            for (const SeenObject& seen : FindAll(beside))
                EXPECT_FALSE(overlaps(card, seen.Rect))
                    << "the card covers " << seen.Path << (isEdit ? " in an edit" : "");
        Screenshot(std::string("cards-item-card-") + (isEdit ? "edit-" : "preview-") + GetParam().Name);
        Tap("ItemCardClose");
        WaitUntilHidden("ItemCardClose");
    }
}

// On the notched screen the safe area runs from x 120 to 2280 and from y 0 to 1040, which leaves
// 120 free at either side and 40 at the bottom.
INSTANTIATE_TEST_SUITE_P(Screens, CardsTest,
                         testing::Values(ScreenCase{"plain", {1280, 720}},
                                         ScreenCase{"notched", {2400, 1080, {120, 0, 2160, 1040}}}),
                         ScreenCaseName);

} // namespace
} // namespace velmora
