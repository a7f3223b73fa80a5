/*
 * The plain form of the shared confirmation dialog: it only fixes the data, result and button
 * types, and adds no behaviour in the view or the controller.
 */
#pragma once

#include "core/settings/popup_data.h"
#include "ui/dialogs/base_confirmation_popup.h"

namespace velmora {

struct ConfirmationPopupResult : BaseConfirmationPopupResult<ConfirmationPopupResultType> {};

/// Yes or no. Its close button answers nothing.
class IConfirmationPopupController
    : public virtual IVelmoraPopupController<ConfirmationPopupData, ConfirmationPopupResult> {};

class IConfirmationPopupView
    : public virtual IBaseConfirmationPopupView<ConfirmationPopupData, ConfirmationPopupResultType> {};

// The base's SetData and click event serve this view unchanged; the class exists to join them to
// the interface that the controller works with.
class ConfirmationPopupView final
    : public BaseConfirmationPopupView<ConfirmationPopupData, ConfirmationPopupResultType>,
      public IConfirmationPopupView {};

class ConfirmationPopupController final
    : public BaseConfirmationPopupController<IConfirmationPopupView, ConfirmationPopupData, ConfirmationPopupResult>,
      public IConfirmationPopupController {
public:
    ConfirmationPopupController(IInstantiateActorCommand& instantiateActorCommand, GameController& gameController,
                                ISettingsService& settingsService);
};

} // namespace velmora
