/*
 * Gives the closable confirmation its scale effect, timed by PanelDuration; the buttons and the
 * answer are handled by the shared base.
 */
#include "ui/dialogs/closable_confirmation_popup.h"

#include "core/settings/settings_service.h"
#include "ui/popups/scale_effects.h"

namespace velmora {

VELMORA_COMPONENT(ClosableConfirmationPopupView);

ClosableConfirmationPopupController::ClosableConfirmationPopupController(
    IInstantiateActorCommand& instantiateActorCommand, GameController& gameController,
    ISettingsService& settingsService)
    : BaseConfirmationPopupController(instantiateActorCommand, gameController, settingsService) {
    // The duration is read once, at construction.
    AddLifecycleActions(std::make_unique<SmoothScaleEffect>(settingsService.CommonAnimation().PanelDuration));
}

} // namespace velmora
