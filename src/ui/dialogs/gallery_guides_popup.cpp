/*
 * Shows four help texts, taken from the settings at each opening. The controller also decides how
 * the popup ranks among others: it starts as a guide, and SetIsAskedFor can turn it into an
 * ordinary window before it opens.
 */
#include "ui/dialogs/gallery_guides_popup.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/text.h"
#include "ui/popups/scale_effects.h"

namespace velmora {

VELMORA_COMPONENT(GalleryGuidesPopupView);

void GalleryGuidesPopupView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_placeObjectDescription", _placeObjectDescription)("_tapAndHoldDescription", _tapAndHoldDescription);
    f("_backpackDescription", _backpackDescription)("_snapshotDescription", _snapshotDescription);
}

void GalleryGuidesPopupView::SetData(const GalleryGuidesPopupData& data) {
    _placeObjectDescription->SetText(data.PlaceObjectDescription);
    _tapAndHoldDescription->SetText(data.TapAndHoldDescription);
    _backpackDescription->SetText(data.BackpackDescription);
    _snapshotDescription->SetText(data.SnapshotDescription);
}

GalleryGuidesPopupController::GalleryGuidesPopupController(IInstantiateActorCommand& instantiateActorCommand,
                                                           ISettingsService& settingsService)
    : ClosablePopUpController(instantiateActorCommand), _settingsService(settingsService) {
    AddLifecycleActions(std::make_unique<SmoothScaleEffect>(settingsService.CommonAnimation().PanelDuration));
    // The role that holds until SetIsAskedFor is first called.
    SetCardRole(CardRole::Guide);
}

// The choice stays for later openings until the next call, so a caller should set it before each
// one. While the popup is open the call is ignored, not postponed.
void GalleryGuidesPopupController::SetIsAskedFor(bool isAskedFor) {
    if (!IsOpen())
        SetCardRole(isAskedFor ? CardRole::Window : CardRole::Guide);
}

engine::Task<> GalleryGuidesPopupController::OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) {
    // Set before the base opens the popup, so it does not appear with the texts of an earlier
    // opening.
    view->SetData(_settingsService.Gallery().Tooltips.GuidesData);
    return ClosablePopUpController::OnOpeningAsync(view, data, std::move(token));
}

} // namespace velmora
