/*
 * Turns a value and a size into the handle's span on its track, and a finger's place on that track
 * back into a value. Presses and drags end in `SetValue`, which moves the handle and then raises
 * the event.
 */
#include "engine/canvas/scrollbar.h"

#include "engine/canvas/track.h"

namespace velmora::engine {
namespace {

/// Keeps the handle of a very long list large enough to be seen and held.
constexpr float SmallestShare = 0.08f;

} // namespace

VELMORA_COMPONENT(Scrollbar);

void Scrollbar::Describe(Fields& f) {
    Selectable::Describe(f);
    f.Optional("handle", _handle)("vertical", _vertical)("value", _value)("size", _size);
}

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(_value, value) == value)
        return;
    PlaceHandle();
    ValueChangedEvent.Raise(value);
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!_handle)
        return;
    const float share = HandleShare();
    // At size 0.2 and value 0.5 the handle starts at 0.4: a press at 0.45 keeps the value, while
    // one at 0.9 misses the handle, takes it by its middle and gives 1.
    _grip = FractionAlong(_handle->Parent()->RectTransform(), _vertical, event.Position) - _value * (1 - share);
    if (_grip < 0 || _grip > share)
        _grip = share / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    // A size below 1 also keeps the divisor above zero.
    if (_handle && _size < 1 && AcceptsInput())
        SetValue((FractionAlong(_handle->Parent()->RectTransform(), _vertical, event.Position) - _grip) /
                 (1 - HandleShare()));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!_handle)
        return;
    const float start = _value * (1 - HandleShare());
    SpanTrack(*_handle, _vertical, start, start + HandleShare());
    _handle->Owner().SetActive(_size < 1);
}

float Scrollbar::HandleShare() const {
    return std::max(_size, SmallestShare);
}

} // namespace velmora::engine
