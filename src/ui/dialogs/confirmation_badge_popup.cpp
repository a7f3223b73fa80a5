/*
 * Adds a cropped gallery snapshot to the shared confirmation dialog. SetData first fills in the
 * texts and buttons through the base, then cuts from the snapshot a full-height strip in the
 * preview's proportions, placed around the avatar.
 */
#include "ui/dialogs/confirmation_badge_popup.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/image.h"
#include "ui/popups/scale_effects.h"

#include <algorithm>
#include <cmath>

namespace velmora {

VELMORA_COMPONENT(ConfirmationBadgePopupView);

void ConfirmationBadgePopupView::Describe(engine::Fields& f) {
    BaseConfirmationPopupView::Describe(f);
    f.Optional("_badgePreview", _badgePreview)("_previewAspectRatioFitter", _previewAspectRatioFitter);
}

void ConfirmationBadgePopupView::SetData(const ConfirmationBadgePopupData& popupData) {
    BaseConfirmationPopupView::SetData(popupData);
    if (!_badgePreview)
        return;
    // The parent is switched, not just the image, so whatever else it holds disappears too when
    // there is no snapshot.
    _badgePreview->Transform().Parent()->Owner().SetActive(popupData.Snapshot != nullptr);
    if (!popupData.Snapshot) {
        _badgePreview->SetSprite(nullptr);
        return;
    }

    const auto width = static_cast<float>(popupData.Snapshot->Width());
    const auto height = static_cast<float>(popupData.Snapshot->Height());
    // For a 1920 by 1080 snapshot and a ratio of 1 the strip is 1080 wide. The cap at the full
    // width also keeps the upper bound of the clamp below from going negative.
    const float crop = std::min(std::ceil(_previewAspectRatioFitter->AspectRatio() * height), width);
    // The pivot is a share of the width. In that example 0.5 gives 960 - 540 = 420; 0.1 gives
    // -348, raised to 0; 0.9 gives 1188, lowered to 840, so the strip never leaves the picture.
    const float left = std::clamp(std::floor(popupData.SnapshotAvatarPivot * width - crop / 2), 0.0f, width - crop);
    _badgePreview->SetSprite(engine::Sprite::Create(popupData.Snapshot, engine::Rect{left, 0, crop, height}));
}

ConfirmationBadgePopupController::ConfirmationBadgePopupController(IInstantiateActorCommand& instantiateActorCommand,
                                                                   GameController& gameController,
                                                                   ISettingsService& settingsService)
    : BaseConfirmationPopupController(instantiateActorCommand, gameController, settingsService) {
    AddLifecycleActions(std::make_unique<SmoothScaleEffect>(settingsService.CommonAnimation().PanelDuration));
}

} // namespace velmora
