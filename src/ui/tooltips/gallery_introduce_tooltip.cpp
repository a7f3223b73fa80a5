/*
 * Greets the user of the gallery editor with a title, a description and a labelled button. Each
 * opening puts the current texts from the settings into the view before the base class goes on
 * with the opening, while the slide effect is attached once, in the constructor. Closing is left
 * to ClosablePopUpController.
 */
#include "ui/tooltips/gallery_introduce_tooltip.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/popups/slide_effects.h"

namespace velmora {

VELMORA_COMPONENT(GalleryIntroduceTooltipView);

void GalleryIntroduceTooltipView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_title", _title)("_description", _description)("_button", _button)("_buttonTitle", _buttonTitle);
}

void GalleryIntroduceTooltipView::OnCreate() {
    PopupView::OnCreate();
    // The view only reports the click; this handler closes nothing itself.
    _button->ClickEvent.Add(this, [this] { ExitClickedEvent.Raise(); });
}

void GalleryIntroduceTooltipView::SetData(const GalleryIntroduceTooltipData& data) {
    _title->SetText(data.Title);
    _description->SetText(data.Description);
    _buttonTitle->SetText(data.ButtonTitle);
}

GalleryIntroduceTooltipController::GalleryIntroduceTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                                                     ISettingsService& settingsService,
                                                                     IScreenService& screenService)
    : ClosablePopUpController(instantiateActorCommand), _settingsService(settingsService) {
    AddLifecycleActions(std::make_unique<ToLeftEffect>(settingsService.CommonAnimation().PanelDuration, screenService));
    SetCardRole(CardRole::Guide);
}

engine::Task<> GalleryIntroduceTooltipController::OnOpeningAsync(ViewRef view, None data,
                                                                 engine::CancellationToken token) {
    // Read at each opening, not kept from construction, so the texts follow the settings. The
    // caller has no data to pass, hence None.
    view->SetData(_settingsService.Gallery().Tooltips.IntroduceTooltipData);
    return ClosablePopUpController::OnOpeningAsync(view, data, std::move(token));
}

} // namespace velmora
