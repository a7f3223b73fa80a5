/*
 * Puts up the full-screen request to turn the phone. The controller creates the actor once, keeps
 * it on the foreground layer and switches it on and off, while the actor sets the background,
 * title, animation and the delayed discard button. A click on that button goes from the actor's
 * event to the controller's. The controller also puts the keyboard away while the request is up,
 * and keeps a flag so that `Hide` can bring it back.
 */
#include "ui/dialogs/rotate_phone.h"

#include "core/commands/instantiate_actor_command.h"
#include "core/game/game_controller.h"
#include "engine/base/platform.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/tween/animator.h"
#include "engine/tween/shortcuts.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

VELMORA_COMPONENT(RotatePhoneActor);

namespace {

constexpr float TranslucentAlpha = 0.7f;
// The fade starts after 0.5 seconds and takes 1 second, so a `Show` with `discard` runs for about
// 1.5 seconds.
constexpr float DiscardDelayS = 0.5f;
constexpr float DiscardFadeS = 1;

} // namespace

void RotatePhoneActor::Describe(engine::Fields& f) {
    f("_animator", _animator)("_background", _background)("_canvasGroup", _canvasGroup);
    f("_discardButton", _discardButton)("_discription", _discription)("_title", _title);
}

void RotatePhoneActor::OnCreate() {
    _discardButton->ClickEvent.Add(this, [this] { DiscardClickEvent.Raise(); });
}

engine::Task<> RotatePhoneActor::ShowToLandscape(std::string title, engine::CancellationToken token, bool black,
                                                 bool discard) {
    return Show(true, std::move(title), std::move(token), black, discard);
}

engine::Task<> RotatePhoneActor::ShowToPortrait(std::string title, engine::CancellationToken token, bool black,
                                                bool discard) {
    return Show(false, std::move(title), std::move(token), black, discard);
}

engine::Task<> RotatePhoneActor::Show(bool toLandscape, std::string title, engine::CancellationToken token, bool black,
                                      bool discard) {
    SetDiscardActive(discard);
    // A fade left from an earlier `Show` would go on changing the alphas that are set below.
    _showDiscard.Kill();
    _background->SetAlpha(black ? 1 : TranslucentAlpha);
    _title->SetText(std::move(title));
    _animator->SetBool("ToLandscape", toLandscape);
    if (!discard)
        return {};

    // Both start transparent, or they would be seen at their old alpha during the delay.
    _canvasGroup->SetAlpha(0);
    _discription->SetAlpha(0);
    _showDiscard = engine::Sequence::Create();
    // Both fades are inserted at the same time, so they run side by side and not one after the
    // other.
    _showDiscard.Insert(DiscardDelayS, engine::TweenAlpha(*_canvasGroup, 1, DiscardFadeS));
    _showDiscard.Insert(DiscardDelayS, engine::TweenAlpha(*_discription, 1, DiscardFadeS));
    return _showDiscard.PlayAsync(std::move(token));
}

// Takes away only the discard button and its text. The controller switches the whole actor off
// afterwards.
engine::Task<> RotatePhoneActor::Hide(engine::CancellationToken token) {
    if (!token.IsCanceled())
        SetDiscardActive(false);
    return {};
}

void RotatePhoneActor::SetDiscardActive(bool active) {
    _discardButton->Owner().SetActive(active);
    _discription->Owner().SetActive(active);
}

RotatePhoneController::RotatePhoneController(IInstantiateActorCommand& instantiateActorCommand,
                                             IUILayoutActor& uiLayoutActor, GameController& gameController)
    : _rotatePhoneActor(instantiateActorCommand.Execute<IRotatePhoneActor>()) {
    gameController.AddOwnership(this);
    _rotatePhoneActor->DiscardClickEvent.Add(this, [this] { DiscardChangesEvent.Raise(); });
    // Off from the start, so that nothing shows before the first `Show`.
    _rotatePhoneActor->SetActive(false);
    uiLayoutActor.AddUIActor(*_rotatePhoneActor, UILayoutLayerType::Foreground);
}

engine::Task<> RotatePhoneController::Show(RotatePhoneData data, engine::CancellationToken token) {
    if (!_rotatePhoneActor || token.IsCanceled())
        return {};
    _rotatePhoneActor->SetActive(true);
    _rotatePhoneActor->Transform().SetAsLastSibling();
    // Nothing can be typed into behind it. The field keeps its text, and its keyboard comes back with the turn back.
    if (engine::Host().IsKeyboardVisible()) {
        engine::Host().ShowKeyboard(false);
        // `Show` never clears this, so a second `Show` with the keyboard already down does not
        // make `Hide` forget it.
        _isKeyboardPutAway = true;
    }
    return _rotatePhoneActor->ShowToPortrait(std::move(data.Title), std::move(token), data.BlackBackground,
                                             data.EnableDiscard);
}

engine::Task<> RotatePhoneController::Hide(engine::CancellationToken token) {
    if (!_rotatePhoneActor)
        co_return;
    co_await _rotatePhoneActor->Hide(token);
    // The token can be cancelled during the wait. The overlay then stays up, and the keyboard flag
    // stays set for a later `Hide`.
    if (token.IsCanceled())
        co_return;
    _rotatePhoneActor->SetActive(false);
    // A field still being edited is where the player left it, and the full chat still sits lifted above the keyboard.
    if (std::exchange(_isKeyboardPutAway, false) && !engine::Host().IsKeyboardVisible())
        if (const engine::Ref<engine::SceneObject> selected = engine::EventSystem::Current().Selected())
            if (const auto field = selected->GetComponent<engine::InputField>(); field && field->IsEditing())
                engine::Host().ShowKeyboard(true);
}

void RotatePhoneController::OnDispose() {
    // The actor may be gone by now, so it is checked first.
    if (_rotatePhoneActor)
        _rotatePhoneActor->DiscardClickEvent.RemoveAll(this);
}

} // namespace velmora
