/*
 * Wraps the engine button so that other code can listen for clicks, switch it on or off and show
 * or hide it with an animation. Show and Hide both go through PlayTo, which stops the opposite
 * animation and hands UITools a function that builds the new one. The sequences made here are
 * empty, so they add no movement of their own.
 */
#include "ui/widgets/button_actor.h"

#include "engine/canvas/button.h"

namespace velmora {

VELMORA_COMPONENT(ButtonActor);

void ButtonActor::OnCreate() {
    Button().ClickEvent.Add(this, [this] { ClickEvent.Raise(); });
}

// Looked up each time, so that a view can set up its buttons before it has ever been active.
engine::Button& ButtonActor::Button() const {
    return Owner().RequireComponent<engine::Button>();
}

bool ButtonActor::Interactable() const {
    return Button().Interactable();
}

void ButtonActor::SetInteractable(bool interactable) {
    Button().SetInteractable(interactable);
}

engine::Task<> ButtonActor::Show(float duration, const IScreenService& screenService, engine::CancellationToken token) {
    return PlayTo(true, duration, screenService, std::move(token));
}

engine::Task<> ButtonActor::Hide(float duration, const IScreenService& screenService, engine::CancellationToken token) {
    return PlayTo(false, duration, screenService, std::move(token));
}

engine::Sequence ButtonActor::ShowSequence(float, const IScreenService&) {
    return engine::Sequence::Create();
}

engine::Sequence ButtonActor::HideSequence(float, const IScreenService&) {
    return engine::Sequence::Create();
}

engine::Task<> ButtonActor::PlayTo(bool showed, float duration, const IScreenService& screenService,
                                   engine::CancellationToken token) {
    // Leaves the shown state as it was: a destroyed or inactive button gets no animation and no
    // SetShowed.
    if (_isDestroyed || !IsActive())
        return {};
    // Show kills a running hide and Hide a running show, so the two sequences do not pull the same
    // button in opposite directions.
    UITools::KillSequence(showed ? _hideAnimationSequence : _showAnimationSequence);
    CalculateHidden(screenService);
    const auto build = [this, showed](float seconds, const IScreenService& screen) {
        engine::Sequence sequence = showed ? ShowSequence(seconds, screen) : HideSequence(seconds, screen);
        sequence.SetTarget(*this);
        return sequence;
    };
    // SetShowed goes along as a callback, so PlaySequence, not this method, settles when the state
    // changes.
    return UITools::PlaySequence(showed ? _showAnimationSequence : _hideAnimationSequence, duration, build,
                                 screenService, std::move(token), [this, showed] { SetShowed(showed); });
}

} // namespace velmora
