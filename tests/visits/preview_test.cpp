/*
 * Drives gallery visits through a simulated screen and checks both what is shown and which events
 * are reported. Each test opens a gallery, acts by taps, flings or resizes, and waits for a state
 * before asserting. Order matters within a test, since taking the story between steps decides
 * which events a later comparison covers.
 */
#include "support/demo_folder.h"
#include "support/visit_test.h"

namespace velmora {
namespace {

using PreviewTest = VisitTest;

TEST_F(PreviewTest, TheDemoGalleryIsVisitedLeftAndFollowedByAnother) {
    test::TestBackend backend(test::DemoFolder());
    OpenGallery(backend, "noor", {.UserId = "mika"});
    EXPECT_FALSE(IsShown("LoadingOverlay"));
    Screenshot("visit-preview");

    // The finger moves 200 to the left, so x must fall during the drag and then by more than 20
    // further after release.
    const float before = FindItem(kSneaker).Rect.x;
    Fling({900, 150}, {700, 150});
    const float atRelease = FindItem(kSneaker).Rect.x;
    Settle();
    EXPECT_LT(atRelease, before);
    EXPECT_LT(FindItem(kSneaker).Rect.x, atRelease - 20) << "The room does not glide.";

    Tap("PreviewBack");
    WaitForEvent("ExitGallery");
    EXPECT_TRUE(IsShown("LoadingOverlay"));

    OpenGallery(backend, "noor");
    WaitUntilShown("PreviewBack");
    EXPECT_FALSE(HasItem(kSneaker));
    Screenshot("visit-second");
    // One list spans both visits, so the second must report its own session start and ready event
    // after the exit.
    EXPECT_EQ(TakeStory(), (Texts{"Initial", "session_start", "GalleryReady", "exit_popup_dontsave_btn_clicked",
                                  "ExitGallery", "session_start", "GalleryReady"}));
    EXPECT_EQ(backend.Count("PUT"), 0);
}

TEST_F(PreviewTest, TurningThePhoneTakesTheHudAndTheCardAwayAndBringsThemBack) {
    // Works with the card open or closed, because waiting for a hidden card also holds when none
    // was open.
    const auto turnAndReturn = [&] {
        Resize(kPortrait);
        WaitUntilShown("RotatePhoneOverlay");
        WaitUntilHidden("PreviewBack");
        WaitUntilHidden("ItemCardClose");
        Screenshot("visit-turned");
        Resize(kLandscape);
        WaitUntilShown("PreviewBack");
        WaitUntilHidden("RotatePhoneOverlay");
        Settle();
    };
    Preview();
    Tap(FindItem(kSneaker));
    FindText("Chalk");
    Settle();
    Screenshot("visit-card");
    Resize(kNotched);
    Settle();
    EXPECT_TRUE(IsShown("ItemCardClose"));
    Screenshot("visit-card-notched");
    Resize(kLandscape);

    turnAndReturn();
    FindText("Chalk");

    Tap("ItemCardClose");
    // With the card already closed, turning back must not reopen it.
    turnAndReturn();
    EXPECT_FALSE(IsShown("ItemCardClose"));
}

TEST_F(PreviewTest, TheCardTriesAgainAndShowsOnlyTheSneakerTappedLast) {
    Preview();
    auto& slow = Backend().On("sneakers/mika-trail-dune-1").Stall();
    Backend().On(std::string("sneakers/") + kSneaker).Once().Answer(500);
    Tap(FindItem("mika-trail-dune-1"));
    // The stalled read must have arrived before transfers are counted, or the later drop below
    // that count would prove nothing.
    StepUntil([&] { return slow.Hits() == 1; });
    const auto transfers = Stats().transfers;
    Tap("ItemCardClose");
    WaitUntilHidden("ItemCardClose");
    StepUntil([&] { return Stats().transfers < transfers; }, "the closed card's read to be dropped");

    TakeStory();
    Tap(FindItem(kSneaker));
    FindText("Try again");
    Settle();
    Tap(FindText("Try again"));
    FindText("Chalk");
    // Releasing the first answer only now gives it a chance to overwrite the newer card.
    slow.Release();
    Settle();

    EXPECT_FALSE(ShowsText("Dune"));
    EXPECT_EQ(TakeStory(), Texts{"item_stat_popup_opened"});
    Log.TakeErrors();
}

TEST_F(PreviewTest, ARequestInMidVisitLoadsWithoutAnExitAndWithoutTheOldCard) {
    Preview();
    Tap(FindItem(kSneaker));
    FindText("Chalk");

    Preview();
    EXPECT_FALSE(IsShown("ItemCardClose"));
    // Two ready events with no exit between them show that the gallery was replaced directly.
    EXPECT_EQ(Events(), (Texts{"Initial", "GalleryReady", "GalleryReady"}));
}

} // namespace
} // namespace velmora
