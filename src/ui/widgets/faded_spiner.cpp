/*
 * Shows and hides a loading overlay on two levels. The controller decides when the overlay's
 * object is active and which request counts, while the actor fades the canvas group, turns the
 * spinner and blocks input. A show activates the object before fading it in; a hide fades it out
 * first and deactivates it only if no newer request has come meanwhile.
 */
#include "ui/widgets/faded_spiner.h"

#include "core/animation_helper.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/game/game_controller.h"
#include "engine/async/wait.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/shortcuts.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

VELMORA_COMPONENT(FadedSpinerActor);

void FadedSpinerActor::Describe(engine::Fields& f) {
    f("_canvasGroup", _canvasGroup)("_faderImage", _faderImage)("_spiner", _spiner)("_spinerImage", _spinerImage);
}

engine::Task<> FadedSpinerActor::WaitHidden(engine::CancellationToken token) {
    // The handle of an endless tween empties only when it is killed, so this waits for
    // `KillAnimations` or a cancelled `Show`, not for the end of a fade.
    co_await engine::WaitUntil([this] { return !_spinerTween; }, token);
}

engine::Task<> FadedSpinerActor::Show(float duration, float spinerDuration, engine::CancellationToken token) {
    KillAnimations();
    SetBlocking(true);
    const engine::Tween spin = AnimationHelper::RotateSpinnerSequence(4 * spinerDuration, *_spinerImage, *_spiner);
    _spinerTween = spin.SetLoops(engine::Tween::Endless).Play();
    _showTween = engine::TweenAlpha(*_canvasGroup, 1, duration);
    co_await _showTween.PlayAsync(token);
    // An endless spin would outlive the cancelled fade. The local handle is used because a later
    // `Show` may have put its own spin in the field by now.
    if (token.IsCanceled())
        spin.Kill();
}

engine::Task<> FadedSpinerActor::Hide(float duration, engine::CancellationToken token) {
    KillAnimations();
    _hideTween = engine::TweenAlpha(*_canvasGroup, 0, duration).SetTarget(*this);
    return _hideTween.OnComplete([this] { SetBlocking(false); }).PlayAsync(std::move(token));
}

void FadedSpinerActor::SetColor(engine::Color color) {
    _faderImage->SetColor(color);
}

void FadedSpinerActor::SetBlocking(bool blocking) {
    _canvasGroup->SetInteractable(blocking);
    _canvasGroup->SetBlocksInput(blocking);
}

void FadedSpinerActor::KillAnimations() {
    for (const engine::Tween& tween : {_hideTween, _spinerTween, _showTween})
        tween.Kill();
}

FadedSpinerController::FadedSpinerController(IInstantiateActorCommand& instantiateActorCommand,
                                             IUILayoutActor& uiLayoutActor, GameController& gameController)
    : _fadedSpinerActor(instantiateActorCommand.Execute<IFadedSpinerActor>()) {
    gameController.AddOwnership(this);
    _fadedSpinerActor->SetActive(false);
    uiLayoutActor.AddUIActor(*_fadedSpinerActor, UILayoutLayerType::Overlay);
}

engine::Task<> FadedSpinerController::Show(float duration, float spinerDuration, engine::CancellationToken token) {
    // One that is fading out comes back, and the hide under way leaves it up: the state that hands the room back is
    // not always the last to want it covered.
    if (!_fadedSpinerActor || (IsShown() && !_isHiding))
        return {};
    // Must come before the actor's `Show`, which kills the fade-out and so lets the waiting `Hide`
    // go on. If that hide was request 2, this makes the count 3, and the hide finds itself
    // outdated.
    ++_latestRequest;
    _isHiding = false;
    _fadedSpinerActor->SetActive(true);
    _fadedSpinerActor->Transform().SetAsLastSibling();
    return _fadedSpinerActor->Show(duration, spinerDuration, std::move(token));
}

engine::Task<> FadedSpinerController::Hide(float duration, engine::CancellationToken token) {
    if (!IsShown())
        co_return;
    const unsigned request = ++_latestRequest;
    _isHiding = true;
    co_await _fadedSpinerActor->Hide(duration, token);
    // The actor is checked again because it may have been destroyed during the fade.
    if (request == _latestRequest && _fadedSpinerActor) {
        _fadedSpinerActor->SetActive(false);
        _isHiding = false;
    }
}

void FadedSpinerController::OnDispose() {
    if (_fadedSpinerActor)
        _fadedSpinerActor->Destroy();
}

} // namespace velmora
