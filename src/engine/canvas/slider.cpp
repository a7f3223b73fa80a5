/*
 * Maps a finger's place on a track to a value between two limits, and the value back to the spans
 * of fill and handle. Presses and drags go through `SetValue`, which places the parts before it
 * raises the event.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/track.h"

namespace velmora::engine {

VELMORA_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
    Selectable::Describe(f);
    f("value", _value)("min", _min)("max", _max)("vertical", _vertical)
        .Optional("fill", _fill)
        .Optional("handle", _handle);
}

void Slider::SetValue(float value) {
    // Unlike `std::clamp`, this is also defined when the limits are crossed, and then gives
    // `_min`.
    value = std::max(_min, std::min(value, _max));
    const bool changed = std::exchange(_value, value) != value;
    PlaceParts();
    if (changed)
        ValueChangedEvent.Raise(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!AcceptsInput())
        return;
    const engine::RectTransform* part = _handle ? _handle.Get() : _fill.Get();
    const engine::RectTransform& track = part ? part->Parent()->RectTransform() : RectTransform();
    // With limits of 10 and 20, a quarter of the way gives 12.5.
    SetValue(Lerp(_min, _max, FractionAlong(track, _vertical, event.Position)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    PlaceParts();
}

void Slider::PlaceParts() {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill)
        SpanTrack(*_fill, _vertical, 0, fraction);
    if (_handle)
        SpanTrack(*_handle, _vertical, fraction, fraction);
}

} // namespace velmora::engine
