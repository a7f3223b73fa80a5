#pragma once

#include "engine/base/event.h"
#include "engine/canvas/selectable.h"

namespace velmora::engine {

class Toggle;

/// Keeps at most one of its toggles on. All may be off, and it never switches one on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    Ref<Toggle> _lastOn;
};

/// A control that a click switches. In a group, a click on the one that is on leaves it on.
///
/// Fields: those of `Selectable`, "on" (false), "mark" (optional: an object that is active while it is on),
/// "group" (optional).
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    /// Raised inside the call that changes the state, after the group's other toggle has gone off.
    Event<bool> ValueChangedEvent;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void Describe(Fields& f) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnEnable() override;
    void ApplyState();

    bool _on = false;
    Ref<SceneObject> _mark;
    Ref<ToggleGroup> _group;
};

} // namespace velmora::engine
