/*
 * Turns a finger's moves over the backpack spot into readiness and drop events, and enlarges the
 * spot while the finger is there. Entering takes over the press target; leaving or lifting gives
 * the former one back.
 */
#include "screens/hud/backpack_drop_actor.h"

#include "engine/canvas/touch_gate.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(GalleryBackpackPanelActor);

void GalleryBackpackPanelActor::OnPointerEnter(engine::PointerEvent& event) {
    // Done even while the spot is inactive, because exit and release restore the saved target
    // without looking at that flag.
    _previousPressTarget = std::exchange(event.PressTarget, Owner());
    if (!_isBackpackActive)
        return;
    ScaleTo(Scale);
    const engine::Vector3 position = Transform().Position();
    RemovingReadinessEvent.Raise(true, {position.x, position.y, 0});
}

void GalleryBackpackPanelActor::OnPointerExit(engine::PointerEvent& event) {
    event.PressTarget = _previousPressTarget;
    ScaleTo(engine::Vector3(1));
    RemovingReadinessEvent.Raise(false, engine::Vector3(0));
}

void GalleryBackpackPanelActor::OnPointerUp(engine::PointerEvent& event) {
    event.PressTarget = _previousPressTarget;
    // A cancelled press gives the target back too but drops nothing.
    if (_isBackpackActive && !event.IsCancelled)
        ObjectLeaveInBackpackEvent.Raise();
}

void GalleryBackpackPanelActor::SetTakesTouches(std::function<bool()> rule) {
    Owner().RequireComponent<engine::TouchGate>().SetRule(std::move(rule));
}

void GalleryBackpackPanelActor::OnDestroy() {
    engine::KillTweens(Transform());
    // Listeners that were told of a finger over the spot must not be left waiting for it to leave.
    RemovingReadinessEvent.Raise(false, engine::Vector3(0));
}

void GalleryBackpackPanelActor::ScaleTo(engine::Vector3 scale) {
    // Ends the running tween first, so that a quick enter and exit do not leave two tweens pulling
    // at the same scale.
    _scaleTweener.Kill();
    _scaleTweener = engine::TweenLocalScale(Transform(), scale, ScaleDuration);
}

} // namespace velmora
