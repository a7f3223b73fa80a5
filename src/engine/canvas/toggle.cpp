/*
 * Changes of state, of group and of enablement all end in ApplyState, which sets the mark and
 * switches off the toggle that the group remembers.
 */
#include "engine/canvas/toggle.h"

namespace velmora::engine {

VELMORA_COMPONENT(Toggle);
VELMORA_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& f) {
    Selectable::Describe(f);
    f("on", _on).Optional("mark", _mark).Optional("group", _group);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) == on)
        return;
    ApplyState();
    ValueChangedEvent.Raise(_on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    _group = std::move(group);
    ApplyState();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (AcceptsInput())
        SetOn(!_on || _group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ApplyState();
}

void Toggle::ApplyState() {
    if (_mark)
        _mark->SetActive(_on);
    if (!_on || !_group)
        return;
    // The remembered toggle may have moved to another group since; it is then left as it is.
    const Ref<Toggle> other = std::exchange(_group->_lastOn, this);
    if (other && other.Get() != this && other->_group == _group)
        other->SetOn(false);
}

} // namespace velmora::engine
