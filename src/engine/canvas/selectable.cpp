/*
 * Follows one finger on a control and shows the press as a tint and, if asked for, a zoom. The
 * pointer handlers keep two flags, held and hovered; `FadeFeedback` runs in the animate phase and
 * moves the pressure towards what they say, and `Contribute` turns the pressure into the look. An
 * accepted press also selects the object.
 */
#include "engine/canvas/selectable.h"

#include "engine/async/frame_loop.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"

namespace velmora::engine {
namespace {

constexpr float PressedBrightness = 0.78f, PressedZoom = 0.95f;
constexpr float PressSeconds = 0.08f, ReleaseSeconds = 0.16f;
/// Shown from the first frame, so that even the shortest tap is seen.
constexpr float FirstPressure = 0.6f;

} // namespace

void Selectable::Describe(Fields& f) {
    f("interactable", _interactable)("feedback", _feedback)("disabledAlpha", _disabledAlpha);
    f("touchPadding", _touchPadding);
}

bool Selectable::AcceptsInput() const {
    if (!_interactable || !IsActiveAndEnabled())
        return false;
    // A group on the object itself counts too, and a disabled group has no say.
    for (const engine::Transform* transform = &Transform(); transform; transform = transform->Parent())
        if (const auto group = transform->Owner().GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->Interactable())
            return false;
    return true;
}

bool Selectable::IsSelected() const {
    return EventSystem::Current().Selected().Get() == &Owner();
}

void Selectable::Select() {
    EventSystem::Current().SetSelected(Owner());
}

void Selectable::Contribute(CanvasNode& node) {
    node.TakesTouches = true;
    node.TouchPadding = _touchPadding;
    const float brightness = Lerp(1.0f, PressedBrightness, _pressure);
    node.Tint = node.Tint * Color{brightness, brightness, brightness, _interactable ? 1 : _disabledAlpha};
    if (_feedback == PressFeedback::Shrink)
        node.Zoom = Lerp(1.0f, PressedZoom, _pressure);
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!AcceptsInput())
        return;
    // The newest finger takes over, after which the release of an earlier one changes nothing.
    _finger = event.Finger;
    _held = _hovered = true;
    if (_feedback != PressFeedback::None) {
        // A press during the fade-out keeps the higher pressure. Added twice, the handler would
        // fade at double speed.
        ChangeLook(_pressure, std::max(_pressure, FirstPressure));
        PhaseEvent(Phase::Animate).AddUnique(this, &Selectable::FadeFeedback);
    }
    Select();
}

void Selectable::OnPointerUp(PointerEvent& event) {
    _held &= event.Finger != _finger;
}

void Selectable::OnPointerEnter(PointerEvent& event) {
    _hovered |= event.Finger == _finger;
}

void Selectable::OnPointerExit(PointerEvent& event) {
    _hovered &= event.Finger != _finger;
}

void Selectable::OnDisable() {
    CanvasComponent::OnDisable();
    _held = false;
    _pressure = 0;
    if (IsSelected())
        EventSystem::Current().SetSelected(nullptr);
}

void Selectable::FadeFeedback() {
    const float rate = IsPressed() ? 1 / PressSeconds : -1 / ReleaseSeconds;
    ChangeLook(_pressure, Clamp01(_pressure + rate * Time::UnscaledDelta()));
    // When a held finger slides off, the look fades but the handler stays, so that the finger's
    // return brings the feedback back.
    if (!_held && _pressure == 0)
        PhaseEvent(Phase::Animate).Remove(this, &Selectable::FadeFeedback);
}

} // namespace velmora::engine
