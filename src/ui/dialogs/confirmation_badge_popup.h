/*
 * Declares the confirmation that also shows a snapshot. It differs from the plain one in the view,
 * which overrides SetData to add the picture; the controller keeps the shared click handling.
 */
#pragma once

#include "core/settings/popup_data.h"
#include "ui/dialogs/base_confirmation_popup.h"

namespace velmora {

namespace engine {
// Only named by the references below, so a declaration is enough here; the source file includes
// the full types.
class AspectFitter;
class Image;
} // namespace engine

struct ConfirmationBadgePopupResult : BaseConfirmationPopupResult<ConfirmationBadgePopupResultType> {};

/// Yes or no, about the gallery whose snapshot it shows.
class IConfirmationBadgePopupController
    : public virtual IVelmoraPopupController<ConfirmationBadgePopupData, ConfirmationBadgePopupResult> {};

class IConfirmationBadgePopupView
    : public virtual IBaseConfirmationPopupView<ConfirmationBadgePopupData, ConfirmationBadgePopupResultType> {};

class ConfirmationBadgePopupView final
    : public BaseConfirmationPopupView<ConfirmationBadgePopupData, ConfirmationBadgePopupResultType>,
      public IConfirmationBadgePopupView {
public:
    /// Shows the strip of the snapshot around the avatar.
    void SetData(const ConfirmationBadgePopupData& popupData) override;

    void Describe(engine::Fields& f) override;

private:
    // May be unbound; SetData then stops after the texts and buttons.
    engine::Ref<engine::Image> _badgePreview;
    // Its ratio, width over height, decides how wide a strip is cut from the snapshot.
    engine::Ref<engine::AspectFitter> _previewAspectRatioFitter;
};

// Adds no handling of its own: a press closes the popup with the pressed type, as in the base.
class ConfirmationBadgePopupController final
    : public BaseConfirmationPopupController<IConfirmationBadgePopupView, ConfirmationBadgePopupData,
                                             ConfirmationBadgePopupResult>,
      public IConfirmationBadgePopupController {
public:
    ConfirmationBadgePopupController(IInstantiateActorCommand& instantiateActorCommand, GameController& gameController,
                                     ISettingsService& settingsService);
};

} // namespace velmora
