#pragma once

#include "engine/base/event.h"
#include "engine/tween/sequence.h"
#include "ui/layout/ui_actor.h"

namespace velmora {

namespace engine {
class Button;
class Graphic;
} // namespace engine

class IToggleActor : public virtual IUIActor {
public:
    /// Raised when the knob arrives, also after enabling and after `SetValue`. A move that is cut short reports
    /// nothing.
    engine::Event<bool> ValueChangedEvent;

    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
};

/// An on/off switch; views/common/toggle is the authored one.
class ToggleActor final : public BaseUIActor, public IToggleActor {
public:
    bool Value() const override { return _value; }
    void SetValue(bool value) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { SetValue(!_value); }

    engine::Ref<engine::Graphic> _activeBackground, _activePin, _inactiveBackground, _inactivePin;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _pin;
    float _time = 0;
    engine::Sequence _currentSequance;
    bool _value = false;
};

} // namespace velmora
