/*
 * Gives the plain confirmation its scale effect; the rest comes from the shared base.
 */
#include "ui/dialogs/confirmation_popup.h"

#include "core/settings/settings_service.h"
#include "ui/popups/scale_effects.h"

namespace velmora {

VELMORA_COMPONENT(ConfirmationPopupView);

ConfirmationPopupController::ConfirmationPopupController(IInstantiateActorCommand& instantiateActorCommand,
                                                         GameController& gameController,
                                                         ISettingsService& settingsService)
    : BaseConfirmationPopupController(instantiateActorCommand, gameController, settingsService) {
    // Timed by PopupDuration, unlike the closable and badge dialogs, which use PanelDuration. Read
    // once, at construction.
    AddLifecycleActions(std::make_unique<SmoothScaleEffect>(settingsService.CommonAnimation().PopupDuration));
}

} // namespace velmora
