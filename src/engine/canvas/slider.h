#pragma once

#include "engine/base/event.h"
#include "engine/canvas/selectable.h"

namespace velmora::engine {

/// A value between two limits that grows to the right, or upward. It sets its parts' anchors along that axis, so the
/// parent of each is its track.
///
/// Fields: those of `Selectable`, "value" (0), "min" (0), "max" (1), "vertical" (false), and the optional rects "fill"
/// and "handle".
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() : Selectable(PressFeedback::Darken) {}

    Event<float> ValueChangedEvent;

    float Value() const { return _value; }
    /// The value is held to the limits.
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }

    void Describe(Fields& f) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnable() override;
    void PlaceParts();

    float _value = 0, _min = 0, _max = 1;
    bool _vertical = false;
    Ref<engine::RectTransform> _fill, _handle;
};

} // namespace velmora::engine
