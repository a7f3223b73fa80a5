#pragma once

#include "engine/base/event.h"
#include "engine/canvas/selectable.h"

namespace velmora::engine {

/// A handle that slides in its parent, from 0 at the bottom (or left) to 1. The handle is hidden while it would fill
/// its track.
///
/// Fields: those of `Selectable`, "handle" (optional rect), "vertical" (true), "value" (0), "size" (0.2).
class Scrollbar final : public Selectable, public IDragHandler {
public:
    Scrollbar() : Selectable(PressFeedback::Darken) {}

    Event<float> ValueChangedEvent;

    float Value() const { return _value; }
    /// The value is held to 0..1. The content of a scroll view that uses this bar follows.
    void SetValue(float value);
    /// The handle's share of the track.
    float Size() const { return _size; }
    void SetSize(float size);
    bool IsVertical() const { return _vertical; }

    void Describe(Fields& f) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnable() override;
    void PlaceHandle();
    float HandleShare() const;

    Ref<engine::RectTransform> _handle;
    bool _vertical = true;
    float _value = 0, _size = 0.2f;
    /// Where the finger holds the handle, as a fraction of the track from the handle's start.
    float _grip = 0;
};

} // namespace velmora::engine
