/*
 * Runs a popup that shows a spinning loader and later an outcome in its place. Opening starts the
 * loader; ShowAndClose then has the view show an outcome, waits for it and closes the popup. The
 * view keeps three groups, of which ShowOnly leaves one active, and the loader's endless sequence
 * has to be killed before the loader is replaced or restarted.
 */
#include "ui/dialogs/information_popup.h"

#include "core/settings/settings_service.h"
#include "engine/async/wait.h"
#include "engine/canvas/image.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(InformationPopupView);

namespace {

// Shares of a full circle: 0.9 spans 324 degrees and 0.2 spans 72. The turns below follow from
// them: 360 - 324 = 36, and 72 as it is.
constexpr float LongestArc = 0.9f, ShortestArc = 0.2f;
// Reversing the fill mirrors the arc; these turns put it back where it was.
constexpr float TurnAtLongest = 36, TurnAtShortest = 72;

} // namespace

void InformationPopupView::Describe(engine::Fields& f) {
    BaseVelmoraPopupView::Describe(f);
    f("_loader", _loader)("_success", _success)("_error", _error);
    f("_loaderIcon", _loaderIcon)("_loaderTransform", _loaderTransform);
    f("_loadingTitle", _loadingTitle)("_successTitle", _successTitle)("_errorTitle", _errorTitle);
}

void InformationPopupView::SetData(const InformationPopupData& popupData) {
    BaseVelmoraPopupView::SetData(popupData);
    // The titles of all three states are set up front, so a later switch only has to change the
    // active group.
    _loadingTitle->SetText(popupData.LoadingTitle);
    _successTitle->SetText(popupData.SuccessTitle);
    _errorTitle->SetText(popupData.ErrorTitle);
}

void InformationPopupView::ShowLoader(float duration) {
    ShowOnly(_loader);
    // A loader from an earlier opening may still be running, and two sequences would drive the
    // same icon.
    _loaderSequence.Kill();

    // It starts as every loop ends, so that the loops join without a jump.
    _loaderIcon->SetFillAmount(ShortestArc);
    _loaderIcon->SetFillClockwise(true);
    _loaderTransform->SetLocalEulerAngles({0, 0, TurnAtShortest});

    const auto turn = [&](float degrees) {
        return engine::TweenLocalRotation(*_loaderTransform, {0, 0, degrees}, duration).SetEase(engine::Ease::Linear);
    };
    // The completion handler runs after ShowLoader has returned, so it captures its values by copy
    // and not by reference.
    const auto fill = [&](float amount, bool thenClockwise, float thenTurn) {
        return engine::TweenFillAmount(*_loaderIcon, amount, duration).OnComplete([this, thenClockwise, thenTurn] {
            _loaderIcon->SetFillClockwise(thenClockwise);
            _loaderTransform->SetLocalEulerAngles({0, 0, _loaderTransform->LocalEulerAngles().z + thenTurn});
        });
    };
    _loaderSequence = engine::Sequence::Create();
    // The arc grows from 0.2 to 0.9 while the icon turns from 72 to 180 degrees; the reversal then
    // adds 36, which makes 216.
    _loaderSequence.Append(turn(180)).Join(fill(LongestArc, false, TurnAtLongest));
    // The arc shrinks back to 0.2 while the icon turns from 216 to 360; the added 72 gives 432,
    // the same angle as the starting 72.
    _loaderSequence.Append(turn(360)).Join(fill(ShortestArc, true, TurnAtShortest));
    _loaderSequence.SetTarget(*this).SetLoops(engine::Tween::Endless).Play();
}

void InformationPopupView::ShowOnly(const engine::Ref<engine::SceneObject>& shown) {
    // Compares references, so a group that is none of the three would hide them all.
    for (const auto& group : {_loader, _success, _error})
        group->SetActive(group == shown);
}

engine::Task<> InformationPopupView::ShowOutcome(engine::Ref<engine::SceneObject> group, float delay) {
    // Stops the endless loop first, so its handlers no longer touch the icon once the loader is
    // hidden.
    _loaderSequence.Kill();
    co_await engine::NextFrame();
    ShowOnly(group);
    co_await engine::Delay(delay);
}

InformationPopupController::InformationPopupController(IInstantiateActorCommand& instantiateActorCommand,
                                                       GameController& gameController,
                                                       ISettingsService& settingsService)
    : BaseVelmoraPopupController(instantiateActorCommand, gameController, settingsService) {}

engine::Task<> InformationPopupController::OnOpeningAsync(ViewRef view, InformationPopupData data,
                                                          engine::CancellationToken token) {
    // Each opening starts the loader afresh, because the previous one may have ended with an
    // outcome showing and the sequence killed.
    view->ShowLoader(_settingsService.CommonAnimation().FadedSpiner.SpinerLoopDuration);
    return BaseVelmoraPopupController::OnOpeningAsync(view, std::move(data), std::move(token));
}

// Takes the view's method as a parameter, so every outcome shares the same wait and close. Without
// a view it returns at once and closes nothing.
engine::Task<> InformationPopupController::ShowAndClose(engine::Task<> (IInformationPopupView::*show)(float delay)) {
    if (!_view)
        co_return;
    co_await (*_view.*show)(_settingsService.CommonAnimation().TooltipShowingDuration);
    // Closes without a result, and only after the outcome has been shown for its full time.
    ClosePopUpAsync(DisposeToken()).Forget();
}

} // namespace velmora
