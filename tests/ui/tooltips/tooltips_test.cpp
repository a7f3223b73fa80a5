/*
 * Opens the tooltips through their controllers and ends them in the ways they allow: by time, tap,
 * button, a loaded gallery or disposal. Some tests show a hint and ask whether it is open, while
 * others keep the task from Open, whose optional result tells a proper close from a disposal. Time
 * is stepped by hand, so the limits on how long a hint stays are exact.
 */
#include "engine/async/frame_loop.h"
#include "engine/scene/scenes.h"
#include "model/gallery_backend_repository.h"
#include "support/dialog_test.h"
#include "support/failure_text.h"
#include "ui/tooltips/choose_gallery_tooltip.h"
#include "ui/tooltips/gallery_introduce_tooltip.h"
#include "ui/tooltips/lock_rotation_tooltip.h"
#include "ui/tooltips/tutorial_tooltips.h"

namespace velmora {
namespace {

using TooltipsTest = DialogTest;

TEST_F(TooltipsTest, AHintGetsItsWholeTimeAtEachOpeningWhateverTheTimeScale) {
    auto& hint = Resolve<IGraffitiTooltipController>();
    // With game time standing still, a hint timed by it would never close.
    engine::Time::SetScale(0);
    hint.Show();
    StepSeconds(1);
    EXPECT_TRUE(ShowsText(Settings().Tooltips.GraffitiData.Title));
    const int objects = engine::SceneObjectCount();

    Await(hint.ClosePopUpAsync({}));
    hint.Show();
    StepSeconds(1.5f);
    // Showing an open hint starts its time anew. It is still open 1.9 seconds later, 3.4 after the
    // first show, and closed at 2.1, so its time lies between those two and runs from the latest
    // show.
    hint.Show();
    StepSeconds(1.9f);
    EXPECT_TRUE(hint.IsOpen());
    // Reopening has reused the view: the object count is that of the first opening.
    EXPECT_EQ(engine::SceneObjectCount(), objects);
    StepSeconds(0.2f);
    EXPECT_FALSE(hint.IsOpen());
}

TEST_F(TooltipsTest, ATapClosesTheGestureHintsEvenThroughTheirBackdropAndAPanDoesNot) {
    for (IGestureTooltipController* hint : std::initializer_list<IGestureTooltipController*>{
             &Resolve<IGraffitiTooltipController>(), &Resolve<INicheStretchTooltipController>()}) {
        hint->Show();
        Step(5);
        // The drag of 300 units is a pan and must leave the hint open; the tap that follows closes
        // it.
        Flick({300, 300}, {600, 300});
        EXPECT_TRUE(hint->IsOpen());
        Tap("Bubble");
        Step(2);
        EXPECT_FALSE(hint->IsOpen());
    }
}

TEST_F(TooltipsTest, TheSwitchingHintClosesWhenAGalleryHasLoaded) {
    auto& hint = Resolve<ISwitchingGalleriesTooltipController>();
    const auto& loaded = Resolve<IGalleryBackendRepository>().GalleryEndLoadEvent;
    // A load that ended before the hint was shown must not be remembered and close it later.
    loaded.Raise();
    hint.Show();
    Step(5);
    EXPECT_TRUE(hint.IsOpen());
    loaded.Raise();
    // Checked without a step in between: the hint closes inside the event.
    EXPECT_FALSE(hint.IsOpen());
}

TEST_F(TooltipsTest, DisposingAHintTwiceEndsItsWaitAndRemovesIt) {
    const auto result = Open<ISnapshotTooltipController>({"Frame it"});
    Resolve<ISnapshotTooltipController>().Dispose();
    // A second disposal has to be harmless, and the opener still gets its one empty answer.
    Resolve<ISnapshotTooltipController>().Dispose();
    StepSeconds(3);
    EXPECT_FALSE(Await(result).has_value());
    EXPECT_FALSE(ShowsText("Frame it"));
}

TEST_F(TooltipsTest, TheIntroductionStaysUntilItsButtonIsPressed) {
    const auto result = Open<IGalleryIntroduceTooltipController>();
    // Longer than the timed hints stay, to show that this one has no time limit.
    StepSeconds(3);
    EXPECT_FALSE(result.IsFinished());
    Tap("IntroductionClose");
    EXPECT_TRUE(Await(result).has_value());
}

TEST_F(TooltipsTest, TheLockRotationHintSaysHowItWasClosed) {
    auto& hint = Resolve<ILockRotationTooltipController>();
    std::string events;
    hint.GotItEvent.Add(this, [&] { events += "got-it "; });
    hint.CloseEvent.Add(this, [&] { events += "close "; });
    // Each round opens the hint afresh, because either button closes it. The log then shows that a
    // button raises its own event and not the other's too.
    for (const char* button : {"LockRotationGotIt", "LockRotationClose"}) {
        const auto result = Open<ILockRotationTooltipController>(Settings().Tooltips.LockRotationTooltip);
        Tap(button);
        Await(result);
    }
    EXPECT_EQ(events, "got-it close ");
}

TEST_F(TooltipsTest, TheChoosersPagesOfferCloseOnlyOnTheLast) {
    // Waits a second for the page to settle, then writes the visible buttons as "<", ">" and "x".
    // Three pages in turn read ">", "<>" and "<x".
    const auto buttons = [this] {
        StepSeconds(1);
        return std::string(IsShown("TooltipPrevious") ? "<" : "") + (IsShown("TooltipNext") ? ">" : "") +
               (IsShown("TooltipClose") ? "x" : "");
    };
    auto result = Open<IChooseGalleryTooltipController>();
    EXPECT_EQ(buttons(), ">");
    Tap("TooltipNext");
    EXPECT_EQ(buttons(), "<>");
    const engine::Vector2 page = ScreenRect("Pager").Center();
    // Swiping left by 300 units moves on by one page, just as the next button does.
    Flick(page + engine::Vector2(150, 0), page - engine::Vector2(150, 0));
    EXPECT_EQ(buttons(), "<x");
    Tap("TooltipClose");
    Await(result);

    result = Open<IChooseGalleryTooltipController>();
    // Replaces the pages of the open view with a single one, which is first and last at once:
    // close is offered, but neither arrows nor dots.
    Get<ChooseGalleryTooltipView>("ChooseGalleryTooltip").SetData({.Pages = {{"Alone", "One"}}});
    EXPECT_EQ(buttons(), "x");
    EXPECT_FALSE(IsShown("Dot"));

    // No data belongs to type 7, and the error has to name that number.
    EXPECT_THAT(FailureText([&] { Await(Open<IChooseGalleryTooltipController>({ChooseGalleryTooltipType(7)})); }),
                testing::HasSubstr("Couldn't find data for type: 7"));
}

} // namespace
} // namespace velmora
