/*
 * Binds the shared confirmation dialog to its own data, result and button types. The controller
 * sees the view through its interface only, and the answer travels back in the result's Value.
 */
#pragma once

#include "core/settings/popup_data.h"
#include "ui/dialogs/base_confirmation_popup.h"

namespace velmora {

// A type of its own, not an alias, so it stays distinct from the results of the other dialogs.
struct ClosableConfirmationPopupResult : BaseConfirmationPopupResult<ClosableConfirmationPopupResultType> {};

/// Yes, no, or neither: the question on leaving the editor.
class IClosableConfirmationPopupController
    : public virtual IVelmoraPopupController<ClosableConfirmationPopupData, ClosableConfirmationPopupResult> {};

class IClosableConfirmationPopupView
    : public virtual IBaseConfirmationPopupView<ClosableConfirmationPopupData, ClosableConfirmationPopupResultType> {};

// Needs no body: the base fills in the titles and raises the clicks, and virtual inheritance
// merges both interface paths into one.
class ClosableConfirmationPopupView final
    : public BaseConfirmationPopupView<ClosableConfirmationPopupData, ClosableConfirmationPopupResultType>,
      public IClosableConfirmationPopupView {};

class ClosableConfirmationPopupController final
    : public BaseConfirmationPopupController<IClosableConfirmationPopupView, ClosableConfirmationPopupData,
                                             ClosableConfirmationPopupResult>,
      public IClosableConfirmationPopupController {
public:
    ClosableConfirmationPopupController(IInstantiateActorCommand& instantiateActorCommand,
                                        GameController& gameController, ISettingsService& settingsService);
};

} // namespace velmora
