/*
 * Shows the connection error with texts from the settings and passes on its two buttons. A press
 * goes from the button to the view's event and from there to the controller's event of the same
 * name. The controller listens to the view only between opening and closing, while the view's own
 * button handlers are hooked once, at creation.
 */
#include "ui/dialogs/error_window.h"

#include "core/settings/settings_service.h"
#include "engine/base/errors.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(ErrorWindowView);

void ErrorWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton)("_tryAgainButton", _tryAgainButton);
    f("_title", _title)("_description", _description)("_tryAgainButtonTitle", _tryAgainButtonTitle);
}

void ErrorWindowView::OnCreate() {
    PopupView::OnCreate();
    _backButton->ClickEvent.Add(this, [this] { BackEvent.Raise(); });
    _tryAgainButton->ClickEvent.Add(this, [this] { TryAgainEvent.Raise(); });
}

void ErrorWindowView::SetData(const ISettingsService& settingsService) {
    const CommonSettings* common = settingsService.Common();
    // Checked before the first text is set, so a failure leaves the window's texts as they were.
    if (!common)
        throw engine::InvalidOperation("The settings have no texts for the connection error.");
    _title->SetText(common->ErrorConnection.Title);
    _description->SetText(common->ErrorConnection.Description);
    _tryAgainButtonTitle->SetText(common->ErrorConnection.TryAgainTitle);
}

ErrorWindowController::ErrorWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                             ISettingsService& settingsService)
    : PooledPopUpController(instantiateActorCommand), _settingsService(settingsService) {
    SetCardRole(CardRole::Alarm);
}

engine::Task<> ErrorWindowController::OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) {
    // Goes first: if it throws, no handler has been hooked yet. As this is not a coroutine, the
    // exception leaves the call itself, not the returned task.
    view->SetData(_settingsService);
    // AddUnique keeps one press from being reported twice if an opening is repeated without a
    // closing.
    view->BackEvent.AddUnique(this, &ErrorWindowController::OnBack);
    view->TryAgainEvent.AddUnique(this, &ErrorWindowController::OnTryAgain);
    return PooledPopUpController::OnOpeningAsync(view, data, std::move(token));
}

engine::Task<> ErrorWindowController::OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) {
    // Presses made while the window is closing are no longer passed on.
    view->BackEvent.Remove(this, &ErrorWindowController::OnBack);
    view->TryAgainEvent.Remove(this, &ErrorWindowController::OnTryAgain);
    return PooledPopUpController::OnClosingAsync(view, data, std::move(token));
}

} // namespace velmora
