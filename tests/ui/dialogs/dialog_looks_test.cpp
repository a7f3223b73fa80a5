/*
 * Opens the dialogs, tooltips and overlays one after another on several screen shapes, takes a
 * screenshot of each, and checks that texts are filled in and lie with the buttons inside the safe
 * area. The templated Inspect opens a popup, hands over to the plain one for the checks, and
 * closes it again. Views that change while open, or that are shown and hidden in other ways, are
 * driven by hand at the end of the test.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/files/files.h"
#include "engine/image/codecs.h"
#include "support/demo_folder.h"
#include "support/dialog_test.h"
#include "ui/dialogs/closable_confirmation_popup.h"
#include "ui/dialogs/confirmation_badge_popup.h"
#include "ui/dialogs/confirmation_popup.h"
#include "ui/dialogs/error_window.h"
#include "ui/dialogs/gallery_guides_popup.h"
#include "ui/dialogs/information_popup.h"
#include "ui/dialogs/rotate_phone.h"
#include "ui/tooltips/choose_gallery_tooltip.h"
#include "ui/tooltips/gallery_introduce_tooltip.h"
#include "ui/tooltips/lock_rotation_tooltip.h"
#include "ui/tooltips/tutorial_tooltips.h"
#include "ui/widgets/faded_spiner.h"

namespace velmora {
namespace {

// `Name` ends up both in the test's name and in the screenshot's, so it must be unique and hold
// only letters and digits.
struct ScreenCase {
    const char* Name;
    int Width, Height;
    engine::Rect SafeArea;
};

class DialogLooksTest : public DialogTest, public testing::WithParamInterface<ScreenCase> {
protected:
    /// Checks what is up now, and leaves a picture of it among the screenshots.
    void Inspect(const std::string& name) {
        // Adds the view's name to failures, since one test goes through all the views.
        SCOPED_TRACE(name);
        Screenshot("dialog_" + name + "_" + GetParam().Name);
        int texts = 0;
        for (const engine::CanvasObject& shown : engine::ListCanvasObjects()) {
            // Pages of a pager may lie outside the screen until they are turned to, so they are
            // exempt.
            const bool isPagedAway = shown.Object->Path().find("/Pages/") != std::string::npos;
            if (isPagedAway || (!shown.Text && !shown.Object->GetComponent<engine::Button>()))
                continue;
            texts += shown.Text.has_value();
            // A button without a text holds an empty optional, which differs from "" and passes;
            // only a text that is present but blank fails.
            EXPECT_NE(shown.Text, "") << shown.Object->Path();
            // With both corners inside, the whole rectangle is inside.
            EXPECT_TRUE(GetParam().SafeArea.Contains(shown.ScreenRect.Min()) &&
                        GetParam().SafeArea.Contains(shown.ScreenRect.Max()))
                << shown.Object->Path();
        }
        // Guards against passing on an empty screen. A view with a pager may have all its texts on
        // the skipped pages.
        EXPECT_TRUE(texts > 0 || IsShown("Pager"));
    }

    template <class T>
    void Inspect(const std::string& name, typename T::Data data = {}) {
        const auto result = Open<T>(std::move(data));
        // Picks the plain overload, because T cannot be deduced from a name alone.
        Inspect(name);
        // Waits for the closing to end, so that the next view is not inspected together with this
        // one.
        Await(Resolve<T>().ClosePopUpAsync({}));
    }
};

TEST_P(DialogLooksTest, EveryTextIsFilledInAndLiesWithTheButtonsInTheSafeArea) {
    // Comes first, so that every view is laid out for this screen from the start.
    SetScreenSize(GetParam().Width, GetParam().Height, GetParam().SafeArea);
    const engine::TexturePtr room = engine::Texture::Create(
        engine::DecodePicture(engine::ReadFile(test::DemoFolder() / "pictures/mika-snapshot.png")));
    // Puts the demo's room picture behind the dialogs, so that the screenshots show them over a
    // real background.
    Spawn(R"({"rect": {}, "components": {"RawImage": {}, "AspectFitter": {"mode": "EnvelopeParent", "ratio": 1.125}}})",
          Resolve<IUILayoutActor>().BackgroundLayer())
        .RequireComponent<engine::RawImage>()
        .SetTexture(room);
    Step(2);

    // A copy, so the snapshot and pivot do not end up in the shared settings.
    auto badge = Resolve<ISettingsService>().ChooseGallery().ResetGalleryConfirmationBadgePopupData;
    badge.Snapshot = room;
    badge.SnapshotAvatarPivot = 0.5f;
    const GalleryTooltipsSettings& tooltips = Settings().Tooltips;
    Inspect<IConfirmationPopupController>("confirmation", Settings().AddWallConfirmationPopupData);
    Inspect<IClosableConfirmationPopupController>("exit", Settings().ExitFromGalleryClosableConfirmationPopupData);
    Inspect<IConfirmationBadgePopupController>("badge", badge);
    Inspect<IErrorWindowController>("error");
    Inspect<IGalleryGuidesPopupController>("guides");
    Inspect<IGalleryIntroduceTooltipController>("introduction");
    Inspect<IChooseGalleryTooltipController>("chooser");
    Inspect<ILockRotationTooltipController>("lock_rotation", tooltips.LockRotationTooltip);
    Inspect<IGraffitiTooltipController>("graffiti", tooltips.GraffitiData);
    Inspect<INicheStretchTooltipController>("niche", tooltips.NicheStretchData);
    Inspect<IScaleRoomTooltipController>("scale", tooltips.ScaleRoomData);
    Inspect<ISnapshotTooltipController>("snapshot", tooltips.SnapshotData);
    Inspect<ISwitchingGalleriesTooltipController>("switching", tooltips.SwitchingGalleriesData);

    // Opened by hand because one popup is inspected in two states: while saving, and after the
    // error.
    const auto information = Open<IInformationPopupController>(Settings().SnapshotSetInformationPopupData);
    Inspect("saving");
    Resolve<IInformationPopupController>().ShowError().Forget();
    // Long enough for the error text to appear, and short enough that the popup has not yet closed
    // itself.
    StepSeconds(0.4f);
    Inspect("not_saved");
    // The popup closes on its own; waiting here keeps it out of the next picture.
    Await(information);

    RotatePhoneData rotate = Settings().RotatePhone;
    // Brings up the discard button too, so that its place is checked as well.
    rotate.EnableDiscard = true;
    Await(Resolve<IRotatePhoneController>().Show(rotate, {}));
    Inspect("rotate");
    Await(Resolve<IRotatePhoneController>().Hide({}));

    // Stays up when the test ends, so it has to be the last view.
    Await(Resolve<IFadedSpinerController>().Show(0.5f, 0.3f, {}));
    Inspect("loading");
}

// The notched and portrait cases have safe areas that start away from the corner, which catches
// views laid out against the full screen.
INSTANTIATE_TEST_SUITE_P(Screens, DialogLooksTest,
                         testing::Values(ScreenCase{"plain", 1280, 720, {0, 0, 1280, 720}},
                                         ScreenCase{"notched", 2400, 1080, {120, 40, 2160, 1040}},
                                         ScreenCase{"portrait", 720, 1280, {0, 24, 720, 1196}}),
                         [](const auto& screen) { return screen.param.Name; });

} // namespace
} // namespace velmora
