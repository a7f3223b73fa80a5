/*
 * Exercises the blur and fader actors and the layout's size event on the fixture's Layout. Show
 * and Hide return tasks, and the tests hold on to these while stepping frames, to see which call
 * ends when another one overlaps it.
 */
#include "engine/async/frame_loop.h"
#include "engine/canvas/blur_image.h"
#include "engine/canvas/image.h"
#include "support/ui_layout_test.h"

namespace velmora {
namespace {

using BackdropsTest = UILayoutTest;

TEST_F(BackdropsTest, TheBlurStaysUntilItsLastShowIsHidden) {
    const auto blur = engine::Instantiate<BlurActor>("views/layout/blur", Layout->MainLayer());
    const auto alpha = [&] { return blur->Owner().RequireComponent<engine::BlurImage>().Alpha(); };
    blur->SetDurationS(0.2f);

    const engine::Task<> first = blur->Show();
    Step(6);
    const engine::Task<> second = blur->Show();
    Step();
    EXPECT_FALSE(first.IsFinished() || second.IsFinished());
    StepSeconds(0.2f);
    EXPECT_TRUE(second.IsFinished());
    EXPECT_EQ(alpha(), 1);

    // Two shows are outstanding, so the first hide leaves the alpha at 1 and the second takes it
    // to 0.
    Await(blur->Hide());
    EXPECT_EQ(alpha(), 1);
    Await(blur->Hide());
    EXPECT_EQ(alpha(), 0);
}

TEST_F(BackdropsTest, TheFaderKeepsItsAlphaInRangeAndTheLastCallWins) {
    const auto fader = engine::Instantiate<FaderActor>("views/layout/fader", Layout->MainLayer());
    const auto alpha = [&] { return fader->Owner().RequireComponent<engine::Image>().Alpha(); };
    fader->SetFadeAlpha(1.5f);
    EXPECT_EQ(fader->FadeAlpha(), 1);
    fader->SetFadeAlpha(-0.2f);
    EXPECT_EQ(fader->FadeAlpha(), 0);

    fader->SetFadeAlpha(0.6f);
    Await(fader->Show());
    const engine::Task<> hide = fader->Hide();
    StepSeconds(0.1f);
    // Showing in the middle of a hide ends that hide at once at its final alpha of 0, and the new
    // fade starts from there.
    const engine::Task<> show = fader->Show();
    EXPECT_TRUE(hide.IsFinished());
    EXPECT_EQ(alpha(), 0);
    Await(show);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
}

TEST_F(BackdropsTest, TheLayoutReportsEachNewSizeOnceLateInTheFrame) {
    Step();
    int reports = 0;
    Layout->ScreenOrientationChangedEvent.Add(this, [&] { ++reports; });

    engine::SetScreen({1000, 500, 1, {0, 0, 1000, 500}});
    engine::SetScreen({1100, 500, 1, {0, 0, 1100, 500}});
    EXPECT_EQ(reports, 0);
    engine::RunFrame(0);
    // Both sizes were set before the frame ran, yet neither is merged away: 1000 and 1100 give one
    // report each.
    EXPECT_EQ(reports, 2);
    Step(3);
    EXPECT_EQ(reports, 2);
}

} // namespace
} // namespace velmora
