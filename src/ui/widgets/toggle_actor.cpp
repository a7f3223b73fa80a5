/*
 * Turns a click into the opposite value and animates backgrounds, pins and knob towards it,
 * raising the event once the move is complete.
 */
#include "ui/widgets/toggle_actor.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/tween/shortcuts.h"

namespace velmora {

VELMORA_COMPONENT(ToggleActor);

void ToggleActor::Describe(engine::Fields& f) {
    f("_activeBackground", _activeBackground)("_inactiveBackground", _inactiveBackground);
    f("_activePin", _activePin)("_inactivePin", _inactivePin);
    f("_button", _button)("_pin", _pin)("_time", _time)("_value", _value);
}

void ToggleActor::OnEnable() {
    _button->ClickEvent.Add(this, &ToggleActor::OnClick);
    SetValue(_value);
}

void ToggleActor::OnDisable() {
    if (_button)
        _button->ClickEvent.Remove(this, &ToggleActor::OnClick);
}

void ToggleActor::SetValue(bool value) {
    // Changes before the knob has moved, so a click halfway through turns it back.
    _value = value;
    // Comes before the new sequence is made, so that the old move cannot go on pulling at the same
    // objects.
    _currentSequance.Kill();
    _currentSequance = engine::Sequence::Create();
    const float on = value ? 1 : 0;
    // Everything starts at time 0 and runs side by side. Anchors and pivot share `on`, so the knob
    // ends flush with the left edge at 0 and with the right edge at 1.
    for (const engine::Tween& tween :
         {engine::TweenAlpha(*_activeBackground, on, _time), engine::TweenAlpha(*_inactiveBackground, 1 - on, _time),
          engine::TweenAlpha(*_activePin, on, _time), engine::TweenAlpha(*_inactivePin, 1 - on, _time),
          engine::TweenAnchorMin(*_pin, {on, 0}, _time), engine::TweenAnchorMax(*_pin, {on, 1}, _time),
          engine::TweenPivot(*_pin, {on, 0.5f}, _time)})
        _currentSequance.Insert(0, tween.SetEase(engine::Ease::Linear));
    _currentSequance.SetTarget(*this).OnComplete([this, value] { ValueChangedEvent.Raise(value); }).Play();
}

} // namespace velmora
