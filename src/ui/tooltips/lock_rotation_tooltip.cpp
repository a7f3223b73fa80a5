/*
 * Fills the rotation guide with its six texts and routes its got-it click. The view turns the
 * button's click into its own GotItEvent; the controller listens to that from opening to closing,
 * and passes it on as an event of the same name before it closes the popup. The close buttons come
 * in through OnCloseClick and take the same last step.
 */
#include "ui/tooltips/lock_rotation_tooltip.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(LockRotationTooltipView);

void LockRotationTooltipView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_title", _title)("_description", _description)("_stepByStepTitle", _stepByStepTitle);
    f("_iconTitle", _iconTitle)("_iconSwitcherTitle", _iconSwitcherTitle);
    f("_gotItTitle", _gotItTitle)("_gotItButton", _gotItButton);
}

void LockRotationTooltipView::OnCreate() {
    PopupView::OnCreate();
    _gotItButton->ClickEvent.Add(this, [this] { GotItEvent.Raise(); });
}

void LockRotationTooltipView::SetData(const LockRotationTooltipData& data) {
    _title->SetText(data.Title);
    _description->SetText(data.Description);
    _iconTitle->SetText(data.IconTitle);
    _iconSwitcherTitle->SetText(data.IconSwitcherTitle);
    _stepByStepTitle->SetText(data.StepByStepTitle);
    _gotItTitle->SetText(data.GotItTitle);
}

LockRotationTooltipController::LockRotationTooltipController(IInstantiateActorCommand& instantiateActorCommand)
    : ClosablePopUpController(instantiateActorCommand) {}

engine::Task<> LockRotationTooltipController::OnOpeningAsync(ViewRef view, LockRotationTooltipData data,
                                                             engine::CancellationToken token) {
    // Registered from opening to closing, so the view keeps no link to the controller after that.
    view->GotItEvent.AddUnique(this, &LockRotationTooltipController::OnGotIt);
    // Must come before the base call, into which data is moved.
    view->SetData(data);
    return ClosablePopUpController::OnOpeningAsync(view, std::move(data), std::move(token));
}

engine::Task<> LockRotationTooltipController::OnClosingAsync(ViewRef view, LockRotationTooltipData data,
                                                             engine::CancellationToken token) {
    view->GotItEvent.Remove(this, &LockRotationTooltipController::OnGotIt);
    return ClosablePopUpController::OnClosingAsync(view, std::move(data), std::move(token));
}

// Raise comes first, so listeners are called before this method asks for the closing. The close
// gets a newly made token, not the dispose token.
void LockRotationTooltipController::RaiseAndClose(const engine::Event<>& event) {
    event.Raise();
    ClosePopUpAsync(engine::CancellationToken()).Forget();
}

} // namespace velmora
