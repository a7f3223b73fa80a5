/*
 * Supplies the dialogs and overlays that are shared across the app, in two halves. The assets
 * installer publishes the view templates from its fields, and the UI installer binds a controller
 * for each of them. A controller is resolved by its interface and finds its template by the view's
 * interface, so the two halves meet only in the container. Both must be installed for a dialog to
 * work.
 */
#include "core/settings/settings_service.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "ui/dialogs/closable_confirmation_popup.h"
#include "ui/dialogs/confirmation_badge_popup.h"
#include "ui/dialogs/confirmation_popup.h"
#include "ui/dialogs/error_window.h"
#include "ui/dialogs/information_popup.h"
#include "ui/dialogs/rotate_phone.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/tooltips/lock_rotation_tooltip.h"
#include "ui/widgets/faded_spiner.h"

namespace velmora {

/// Binds the templates of the overlays and dialogs that last for the whole run.
class CommonAssetsInstaller final : public engine::Installer {
public:
    // Each template has a controller with the same stem below: IErrorWindowView goes with
    // IErrorWindowController. A new dialog therefore needs a field, a key in Describe, a binding
    // here and a binding in CommonUIInstaller.
    void InstallBindings(engine::Container& container) override {
        container.Bind<IFadedSpinerActor>().FromInstance(_fadedSpinerActor);
        container.Bind<IRotatePhoneActor>().FromInstance(_rotatePhoneActor);
        container.Bind<IInformationPopupView>().FromInstance(_informationPopupView);
        container.Bind<IConfirmationPopupView>().FromInstance(_confirmationPopupView);
        container.Bind<IConfirmationBadgePopupView>().FromInstance(_confirmationBadgePopupView);
        container.Bind<IClosableConfirmationPopupView>().FromInstance(_closableConfirmationPopupView);
        container.Bind<ILockRotationTooltipView>().FromInstance(_lockRotationTooltipView);
        container.Bind<IErrorWindowView>().FromInstance(_errorWindowView);
    }

    void Describe(engine::Fields& f) override {
        // Calls on f can be chained, so two pairs may share a statement. The chaining does not
        // link the two fields to each other.
        f("_fadedSpinerActor", _fadedSpinerActor)("_rotatePhoneActor", _rotatePhoneActor);
        f("_informationPopupView", _informationPopupView)("_confirmationPopupView", _confirmationPopupView);
        f("_confirmationBadgePopupView", _confirmationBadgePopupView);
        f("_closableConfirmationPopupView", _closableConfirmationPopupView);
        f("_lockRotationTooltipView", _lockRotationTooltipView)("_errorWindowView", _errorWindowView);
    }

private:
    // The concrete class is named here and not at the binding, so a template of another class that
    // implements the same interface needs a change only to its field.
    engine::Ref<FadedSpinerActor> _fadedSpinerActor;
    engine::Ref<RotatePhoneActor> _rotatePhoneActor;
    engine::Ref<InformationPopupView> _informationPopupView;
    engine::Ref<ConfirmationPopupView> _confirmationPopupView;
    engine::Ref<ConfirmationBadgePopupView> _confirmationBadgePopupView;
    engine::Ref<ClosableConfirmationPopupView> _closableConfirmationPopupView;
    engine::Ref<LockRotationTooltipView> _lockRotationTooltipView;
    engine::Ref<ErrorWindowView> _errorWindowView;
};

/// Binds their controllers.
class CommonUIInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<IFadedSpinerController>().To<FadedSpinerController>();
        // Eager creates this controller without waiting for a request, unlike the others in this
        // installer, so it can act even if nothing ever resolves it.
        container.Bind<IRotatePhoneController>().To<RotatePhoneController>().Eager();
        container.Bind<IInformationPopupController>().To<InformationPopupController>();
        container.Bind<IConfirmationPopupController>().To<ConfirmationPopupController>();
        container.Bind<IConfirmationBadgePopupController>().To<ConfirmationBadgePopupController>();
        container.Bind<IClosableConfirmationPopupController>().To<ClosableConfirmationPopupController>();
        container.Bind<IErrorWindowController>().To<ErrorWindowController>();
        container.Bind<ILockRotationTooltipController>().To<LockRotationTooltipController>();
    }
};

VELMORA_COMPONENT(CommonAssetsInstaller);
VELMORA_COMPONENT(CommonUIInstaller);

} // namespace velmora
