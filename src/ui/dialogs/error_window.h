/*
 * Declares a window that takes no data and returns no answer: its texts come from the settings and
 * its presses leave as events. View and controller each have their own pair of events, so an
 * opener can subscribe to the controller without knowing the view.
 */
#pragma once

#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

namespace engine {
class Text;
}

class ISettingsService;

/// The full-screen "no connection" window. It only reports its buttons: closing it is up to the opener.
class IErrorWindowController : public virtual IPopupControllerOf<> {
public:
    engine::Event<> BackEvent, TryAgainEvent;
};

class IErrorWindowView : public virtual IPopUpView {
public:
    // Raised by the buttons; the controller repeats them through OnBack and OnTryAgain.
    engine::Event<> BackEvent, TryAgainEvent;

    /// Throws if the settings have no common section.
    virtual void SetData(const ISettingsService& settingsService) = 0;
};

class ErrorWindowView final : public PopupView, public IErrorWindowView {
public:
    void SetData(const ISettingsService& settingsService) override;

    void Describe(engine::Fields& f) override;

private:
    // Hooks the buttons once for the view's whole life, so there is no matching removal.
    void OnCreate() override;

    engine::Ref<engine::Button> _backButton, _tryAgainButton;
    engine::Ref<engine::Text> _title, _description, _tryAgainButtonTitle;
};

class ErrorWindowController final : public PooledPopUpController<IErrorWindowView>, public IErrorWindowController {
public:
    ErrorWindowController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService);

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) override;
    void OnBack() { BackEvent.Raise(); }
    void OnTryAgain() { TryAgainEvent.Raise(); }

    // Held by reference, so the service must outlive the controller. It is read again at every
    // opening.
    ISettingsService& _settingsService;
};

} // namespace velmora
