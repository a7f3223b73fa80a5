#include "support/screen_cases.h"
#include "support/visit_test.h"

#include <functional>

namespace velmora {
namespace {

/// What shows that a card, a window or an overlay is up: one of its controls.
const std::vector<std::string> kCards{"IntroductionClose", "GuidesClose",   "ExitStay",
                                      "ItemCardClose",     "BackpackClose", "AddSpaceClose",
                                      "ChatClose",         "ErrorBack",     "RotatePhoneOverlay"};
/// The controls that may stay in sight beside a card. The share is left out: it waits for the host's answer.
const std::vector<std::string> kControls{"EditorBack", "EditorGuides", "EditorInventory", "PreviewBack",
                                         "ChatOpen",   "JumpBack",     "AddSpace"};
/// What takes a card away, in the order in which they are tried.
const std::vector<std::string> kCloses{"ExitStay",  "ItemCardClose",     "BackpackClose", "GuidesClose",
                                       "ChatClose", "IntroductionClose", "AddSpaceClose"};

class CardsTest : public VisitTest, public testing::WithParamInterface<ScreenCase> {
protected:
    /// The same phone, upright: a notch at the side goes to the top.
    static sandbox::Screen Turned(const sandbox::Screen& screen) {
        const velmora_rect& safe = screen.SafeArea;
        return {screen.Height, screen.Width, {safe.y, safe.x, safe.height, safe.width}};
    }

    std::vector<std::string> CardsShown() {
        const auto objects = Objects();
        std::vector<std::string> shown;
        for (const std::string& card : kCards)
            if (IsShown(card, objects))
                shown.push_back(card);
        return shown;
    }

    void ExpectOneCardAtMost(const std::string& what) {
        const auto shown = CardsShown();
        EXPECT_LE(shown.size(), 1u) << what << ": " << testing::PrintToString(shown) << "\n" << DescribeSituation();
    }

    /// Taps each control in sight, with the card that `open` brings up before every tap.
    void WalkControls(const std::string& card, const std::function<void()>& open, const std::string& home) {
        for (const std::string& control : kControls) {
            Reopen(card, open, home);
            if (!IsShown(control))
                continue;
            Tap(control);
            Settle();
            ExpectOneCardAtMost(control + " tapped over " + card);
        }
        Reopen(card, open, home);
        Screenshot("cards-" + card + "-" + GetParam().Name);
        Resize(Turned(GetParam().Screen));
        Settle();
        ExpectOneCardAtMost("a turn to portrait with " + card);
        Screenshot("cards-" + card + "-" + GetParam().Name + "-turned");
        for (const std::string& control : kControls)
            if (IsShown(control)) {
                Tap(control);
                Settle();
                ExpectOneCardAtMost(control + " tapped in portrait after " + card);
            }
        Resize(GetParam().Screen);
        Settle();
        ExpectOneCardAtMost("the turn back with " + card);
    }

    void Reopen(const std::string& card, const std::function<void()>& open, const std::string& home) {
        for (int i = 0; i < 4 && !CardsShown().empty(); ++i)
            for (const std::string& close : kCloses)
                if (IsShown(close)) {
                    Tap(close);
                    Settle();
                    break;
                }
        if (!IsShown(home))
            home == "EditorBack" ? Edit() : Preview();
        if (!IsShown(card))
            open();
        WaitUntilShown(card);
        Settle();
    }
};

TEST_P(CardsTest, TheFirstVisitsCardsHoldTheScreenAgainstTheHud) {
    Start(GetParam().Screen);
    Request(VisitMode::Edit);
    WaitUntilShown("IntroductionClose");
    Settle();
    Screenshot(std::string("cards-welcome-") + GetParam().Name);
    for (const std::string& control : kControls)
        if (IsShown(control)) {
            Tap(control);
            Settle();
            ExpectOneCardAtMost(control + " tapped over the welcome");
            EXPECT_TRUE(IsShown("IntroductionClose")) << control << " took the welcome away";
        }
    Tap("IntroductionClose");
    WaitUntilShown("GuidesClose");
    Settle();
    for (const std::string& control : kControls)
        if (IsShown(control)) {
            Tap(control);
            Settle();
            ExpectOneCardAtMost(control + " tapped over the guides");
        }
}

TEST_P(CardsTest, EachCardOfAnEditMeetsEachControlAloneOnTheScreen) {
    Start(GetParam().Screen);
    Edit();
    WalkControls(
        "ItemCardClose", [&] { Tap(FindItem(kSneaker)); }, "EditorBack");
    WalkControls(
        "ExitStay", [&] { Tap("EditorBack"); }, "EditorBack");
    WalkControls(
        "BackpackClose", [&] { Tap("EditorInventory"); }, "EditorBack");
    WalkControls(
        "GuidesClose", [&] { Tap("EditorGuides"); }, "EditorBack");
}

TEST_P(CardsTest, TheCardOfAPreviewMeetsEachControlAloneOnTheScreen) {
    Start(GetParam().Screen);
    Preview();
    WalkControls(
        "ItemCardClose", [&] { Tap(FindItem(kSneaker)); }, "PreviewBack");
}

INSTANTIATE_TEST_SUITE_P(Screens, CardsTest,
                         testing::Values(ScreenCase{"plain", {1280, 720}},
                                         ScreenCase{"notched", {2400, 1080, {120, 0, 2160, 1040}}}),
                         ScreenCaseName);

} // namespace
} // namespace velmora
