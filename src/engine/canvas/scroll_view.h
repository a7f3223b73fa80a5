#pragma once

#include "engine/base/event.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer.h"

#include <optional>

namespace velmora::engine {

class Scrollbar;

/// Lets a finger drag a content rect within its parent, the viewport, which usually has a `RectMask`. The content
/// glides on after a flick and springs back when pulled past an end. Content smaller than the viewport rests where its
/// pivot says. Disabling the view ends a drag and stops the content where it is.
///
/// Fields: "content", "horizontal" (false), "vertical" (true), "elastic" (true), "inertia" (true), "deceleration"
/// (0.135: the share of the speed that is left after a second), "scrollbar" (optional).
///
///     {"name": "List", "rect": {}, "components": {"RectMask": {}, "ScrollView": {"content": "#Rows"}}, "children": [
///       {"name": "Rows", "rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1]},
///        "components": {"ColumnLayout": {"spacing": 12}, "SizeFitter": {"height": true}}}]}
class ScrollView final : public CanvasComponent, public IDragHandler {
public:
    /// With the normalised position: in the first late update after enabling, and in each one in which the content has
    /// moved or a size has changed.
    Event<Vector2> ValueChangedEvent;

    engine::RectTransform& Content() const { return *_content; }
    engine::RectTransform& Viewport() const;

    /// 0 at the left and the bottom, 1 at the right and the top, and beyond while the content is pulled past an end,
    /// also when it is smaller than the viewport.
    Vector2 NormalizedPosition() const;
    /// These bring the layout up to date first, stop the glide, and work while the view is disabled or inactive.
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

    /// How far the viewport's lower-left corner lies from the content's, in canvas units; at rest from 0 to `Range`.
    Vector2 Offset() const;
    void SetOffset(int axis, float offset);
    Vector2 Range() const;

    /// Of the content, in canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    float DecelerationRate() const { return _deceleration; }
    void SetDecelerationRate(float rate) { _deceleration = rate; }
    void SetAxes(bool horizontal, bool vertical);
    bool IsDragging() const { return _finger.has_value(); }

    void Describe(Fields& f) override;
    void Contribute(CanvasNode& node) override;

    void OnDragPossible(PointerEvent& event) override;
    bool AcceptsDrag(Vector2 direction) const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    struct Reading {
        Vector2 Offset, Content, Viewport;

        bool operator==(const Reading&) const = default;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnScrollbarMoved(float value);

    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void SetNormalized(int axis, float normalized);
    void MoveTo(int axis, float offset);
    void TrackSpeed();
    void Glide(int axis, float seconds);
    void Report();
    void ShowOnScrollbar();

    Ref<engine::RectTransform> _content;
    Ref<Scrollbar> _scrollbar;
    bool _horizontal = false, _vertical = true, _elastic = true, _inertia = true;
    float _deceleration = 0.135f;

    std::optional<int> _finger;
    /// The finger's last place in the viewport, and how far it has moved the content in this frame.
    Vector2 _fingerPoint{}, _dragged{};
    Vector2 _velocity{};
    std::optional<Reading> _reported;
    bool _writingScrollbar = false;
};

} // namespace velmora::engine
