/*
 * Checks how the dialogs behave: what each button answers, how texts follow the data, when popups
 * close themselves, and which window gives way to which. Tests open a popup through its
 * controller, tap buttons by name, and await the task that carries the answer. An answer without a
 * value means that the dialog was closed or refused without a choice. Several tests open the same
 * popup more than once, to show that nothing is left over from the previous opening.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/image/picture.h"
#include "support/dialog_test.h"
#include "ui/dialogs/closable_confirmation_popup.h"
#include "ui/dialogs/confirmation_badge_popup.h"
#include "ui/dialogs/confirmation_popup.h"
#include "ui/dialogs/error_window.h"
#include "ui/dialogs/gallery_guides_popup.h"
#include "ui/dialogs/information_popup.h"
#include "ui/dialogs/rotate_phone.h"

namespace velmora {
namespace {

using DialogsTest = DialogTest;

TEST_F(DialogsTest, TheExitDialogAnswersEachButtonWithOneViewThatGoesWithTheGame) {
    using enum ClosableConfirmationPopupResultType;
    engine::Ref<engine::SceneObject> view;
    for (const auto& [button, answer] :
         {std::pair{"ExitSave", Confirmed}, {"ExitDiscard", Canceled}, {"ExitStay", Closed}}) {
        const auto result =
            Open<IClosableConfirmationPopupController>(Settings().ExitFromGalleryClosableConfirmationPopupData);
        // `view` is empty in the first round; after that, each opening must reuse the same object.
        EXPECT_TRUE(!view || view == &Named("ClosableConfirmationPopup"));
        view = Named("ClosableConfirmationPopup");
        EXPECT_TRUE(IsBlocked());
        Tap(button);
        EXPECT_EQ(Await(result).value().Value, answer);
        EXPECT_FALSE(IsBlocked());
    }
    Resolve<GameController>().Dispose();
    // The view is expected to be gone one frame after the disposal, which empties the reference.
    Step();
    EXPECT_FALSE(view);
}

TEST_F(DialogsTest, TheCloseButtonAnswersNothingAlsoAfterAnAnswerAndTitlesFollowTheData) {
    auto result = Open<IConfirmationPopupController>();
    EXPECT_TRUE(ShowsText("Confirm"));
    Tap("ConfirmationConfirm");
    EXPECT_EQ(Await(result).value().Value, ConfirmationPopupResultType::Confirmed);

    // `Confirmed` is titled twice and the later title wins, while the cancel button, left out
    // here, keeps its default.
    ConfirmationPopupData data;
    data.Title = "Sure?";
    data.ButtonsTitles = {{ConfirmationPopupResultType::Confirmed, "First"},
                          {ConfirmationPopupResultType::Confirmed, "Last"}};
    result = Open<IConfirmationPopupController>(data);
    EXPECT_TRUE(ShowsText("Sure?") && ShowsText("Last") && ShowsText("Cancel"));
    Tap("ConfirmationClose");
    // The answer from the first opening must not come back when the second is closed by its cross.
    EXPECT_FALSE(Await(result).has_value());
}

TEST_F(DialogsTest, TheBadgeIsCroppedAroundTheAvatarAndNeverBeyondThePicture) {
    // The crop is 400 wide at this height, centred on the pivot and then pushed back inside. For
    // 1000 and 0.95, the centre 950 gives a left edge of 750, which is limited to 1000 - 400 =
    // 600. For 0.05 it would be -150 and becomes 0. A picture 300 wide is shown whole.
    const struct {
        int Width;
        float Pivot, Left, Crop;
    } cases[] = {{1000, 0.5f, 300, 400}, {1000, 0.95f, 600, 400}, {1000, 0.05f, 0, 400}, {300, 0.9f, 0, 300}};
    ConfirmationBadgePopupData data;
    for (const auto& c : cases) {
        data.Snapshot = engine::Texture::Create(engine::Picture(c.Width, 500));
        data.SnapshotAvatarPivot = c.Pivot;
        // Opens again without closing, so each round also checks that an open popup takes new
        // data.
        Open<IConfirmationBadgePopupController>(data).Forget();
        EXPECT_THAT(Get<engine::Image>("Preview").Sprite()->Rect(), IsRect(c.Left, 0, c.Crop, 500));
    }
    // Without a snapshot the preview is hidden instead of keeping the last picture.
    const auto result = Open<IConfirmationBadgePopupController>();
    EXPECT_FALSE(IsShown("Preview"));
    Tap("BadgeCancel");
    EXPECT_EQ(Await(result).value().Value, ConfirmationBadgePopupResultType::Canceled);
}

TEST_F(DialogsTest, TheInformationPopupSpinsThenTellsTheOutcomeAndClosesItself) {
    auto& popup = Resolve<IInformationPopupController>();
    const InformationPopupData& data = Settings().SnapshotSetInformationPopupData;
    // With no popup open there is no outcome to show, so the task is finished at once.
    EXPECT_TRUE(popup.ShowSuccess().IsFinished());

    for (const bool succeeds : {true, false}) {
        const auto result = Open<IInformationPopupController>(data);
        EXPECT_TRUE(ShowsText(data.LoadingTitle) && !ShowsText(data.SuccessTitle));
        const engine::Task<> outcome = succeeds ? popup.ShowSuccess() : popup.ShowError();
        // The outcome stays up for about two seconds: still there at 1.9, gone by 2.1, along with
        // the popup's own task.
        StepSeconds(1.9f);
        EXPECT_FALSE(ShowsText(data.LoadingTitle) || outcome.IsFinished());
        EXPECT_EQ(ShowsText(data.SuccessTitle), succeeds);
        EXPECT_EQ(ShowsText(data.ErrorTitle), !succeeds);
        StepSeconds(0.2f);
        EXPECT_TRUE(outcome.IsFinished() && result.IsFinished());
    }

    // Closing while the spinner still turns must stop its tweens as well.
    Open<IInformationPopupController>(data).Forget();
    Await(popup.ClosePopUpAsync({}));
    EXPECT_EQ(engine::LiveTweenCount(), 0);
}

TEST_F(DialogsTest, TheLoadersArcNeverJumps) {
    Open<IInformationPopupController>().Forget();
    // The angle at the middle of the arc: its start plus half its sweep, which is 180 degrees
    // times the fill, subtracted when filling clockwise. Start 90 with half a clockwise fill gives
    // 0.
    const auto middle = [&arc = Get<engine::Image>("Arc")] {
        return arc.Transform().LocalEulerAngles().z + (arc.FillClockwise() ? -180 : 180) * arc.FillAmount();
    };
    for (int frame = 0; frame < 120; ++frame) {
        const float before = middle();
        Step();
        // The remainder takes the short way round: from 350 to 10 is 20 degrees, not -340. A full
        // arc may thus switch its fill direction without counting as a jump.
        ASSERT_LT(std::abs(std::remainder(middle() - before, 360.0f)), 25) << frame;
    }
}

TEST_F(DialogsTest, TheGuidesShowTheirTextsAndCloseOnce) {
    auto& guides = Resolve<IGalleryGuidesPopupController>();
    Open<IGalleryGuidesPopupController>().Forget();
    // A first round before the handler is added, so that a subscription doubled by reopening would
    // show up as two closings below.
    Await(guides.ClosePopUpAsync({}));

    int closings = 0;
    guides.Closing.Add(this, [&] { ++closings; });
    const auto result = Open<IGalleryGuidesPopupController>();
    const GalleryGuidesPopupData& data = Settings().Tooltips.GuidesData;
    for (const auto& text :
         {data.PlaceObjectDescription, data.TapAndHoldDescription, data.BackpackDescription, data.SnapshotDescription})
        EXPECT_TRUE(ShowsText(text)) << text;
    Tap("GuidesClose");
    EXPECT_TRUE(Await(result).has_value());
    EXPECT_EQ(closings, 1);
}

TEST_F(DialogsTest, TheGuidesThatThePlayerAskedForGiveWayToADialogAndTheFirstVisitsDoNot) {
    auto& guides = Resolve<IGalleryGuidesPopupController>();
    // The last round repeats the first, to show that the flag can be taken back.
    for (const bool isAskedFor : {false, true, false}) {
        SCOPED_TRACE(isAskedFor ? "asked for" : "the first visit's");
        guides.SetIsAskedFor(isAskedFor);
        Open<IGalleryGuidesPopupController>().Forget();
        // Opened over the guides: either they make way for it, or it is turned down.
        const auto answer =
            Open<IClosableConfirmationPopupController>(Settings().ExitFromGalleryClosableConfirmationPopupData);
        EXPECT_EQ(IsShown("GuidesClose"), !isAskedFor);
        EXPECT_EQ(IsShown("ExitStay"), isAskedFor);
        if (isAskedFor)
            Tap("ExitStay");
        else
            EXPECT_FALSE(Await(answer).has_value()) << "a refused dialog answers at once";
        // Leaves no guides open for the next round.
        Await(guides.ClosePopUpAsync({}));
    }
}

TEST_F(DialogsTest, TheErrorWindowReportsEachPressOnceAndStaysOpen) {
    auto& window = Resolve<IErrorWindowController>();
    std::string presses;
    window.TryAgainEvent.Add(this, [&] { presses += "again "; });
    window.BackEvent.Add(this, [&] { presses += "back "; });
    Open<IErrorWindowController>().Forget();
    // Opening an open window again must not subscribe its buttons twice, or each press would be
    // reported double.
    Open<IErrorWindowController>().Forget();
    for (const char* button : {"ConnectionTryAgain", "ConnectionTryAgain", "ConnectionBack"})
        Tap(button);
    EXPECT_EQ(presses, "again again back ");
    EXPECT_TRUE(window.IsOpen());
}

TEST_F(DialogsTest, TheRotateOverlayCoversNewerWindowsAndFadesItsDiscardButtonIn) {
    // The overlay's layer holds one child before anything is shown.
    ASSERT_EQ(Resolve<IUILayoutActor>().ForegroundLayer()->ChildCount(), 1);
    auto& rotate = Resolve<IRotatePhoneController>();
    int discards = 0;
    rotate.DiscardChangesEvent.Add(this, [&] { ++discards; });
    engine::CancellationSource canceled;
    canceled.Cancel();
    // A token that is already cancelled keeps the overlay from appearing, yet the await still
    // returns.
    Await(rotate.Show({}, canceled.Token()));
    EXPECT_FALSE(IsShown("RotatePhoneOverlay"));

    const auto dialog = Open<IConfirmationPopupController>();
    // Without a discard button there is nothing to fade in, so Show finishes immediately.
    EXPECT_TRUE(rotate.Show({.Title = "Turn"}, {}).IsFinished());
    EXPECT_TRUE(ShowsText("Turn") && !IsShown("RotatePhoneDiscard"));
    EXPECT_FLOAT_EQ(Get<engine::Image>("RotatePhoneOverlay").Alpha(), 0.7f);
    // The overlay lies above the dialog opened before it and takes this tap, so the dialog is
    // still unanswered at the end.
    Tap("ConfirmationConfirm");

    const engine::Task<> shown = rotate.Show({.EnableDiscard = true, .BlackBackground = true}, {});
    EXPECT_EQ(Get<engine::Image>("RotatePhoneOverlay").Alpha(), 1);
    // The button stays invisible for at least 0.45 seconds, and is fully in by 1.55.
    StepSeconds(0.45f);
    EXPECT_EQ(Get<engine::CanvasGroup>("RotatePhoneDiscard").Alpha(), 0);
    StepSeconds(1.1f);
    EXPECT_TRUE(shown.IsFinished());
    Tap("RotatePhoneDiscard");
    EXPECT_EQ(discards, 1);
    EXPECT_FALSE(dialog.IsFinished());

    // A cancelled Hide leaves the overlay up; only the one with a live token removes it.
    Await(rotate.Hide(canceled.Token()));
    EXPECT_TRUE(IsShown("RotatePhoneOverlay"));
    Await(rotate.Hide({}));
    EXPECT_FALSE(IsShown("RotatePhoneOverlay"));
}

} // namespace
} // namespace velmora
