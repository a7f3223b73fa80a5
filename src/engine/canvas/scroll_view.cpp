/*
 * Moves a content rect within its parent by finger, flick, spring and scrollbar. Drag events shift
 * the content at once and add up how far it went. The late update brings the layouts up to date,
 * turns that sum into a velocity or, with no finger down, glides by it, and reports changes last.
 * Positions are handled as an offset that falls while the velocity is positive, which explains the
 * signs. The scrollbar is written during the report and can also drive the content.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/async/frame_loop.h"
#include "engine/base/finally.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scrollbar.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// Canvas units within which the content counts as in place, above the rounding error of a very long list.
constexpr float Tolerance = 0.05f;
/// In canvas units per second: the glide ends below the first, and a touch above the second only catches the list.
constexpr float RestingSpeed = 8, CatchingSpeed = 400;
/// Per second: how fast the content springs back, and how fast the measured speed follows the finger.
constexpr float SpringRate = 18, SpeedTracking = 30;
/// The share of the finger's way that the content follows just past an end.
constexpr float Give = 0.55f;

float Excess(float offset, float range) {
    return offset - std::clamp(offset, 0.0f, range);
}

/// How far the content lies past an end when the finger has pulled it by `pull`: never a whole viewport.
float Stretch(float pull, float viewport) {
    return pull * Give / (1 + std::abs(pull) * Give / viewport);
}

// The inverse of `Stretch`: in a viewport of 400, a pull of 100 shows as about 48.4, which leads
// back to 100. The floor of 0.01 keeps the divisor above zero when the stretch reaches the
// viewport's size.
float PullFor(float stretch, float viewport) {
    return stretch / (Give * std::max(1 - std::abs(stretch) / viewport, 0.01f));
}

} // namespace

VELMORA_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& f) {
    f("content", _content)("horizontal", _horizontal)("vertical", _vertical)("elastic", _elastic)("inertia", _inertia);
    f("deceleration", _deceleration).Optional("scrollbar", _scrollbar);
}

void ScrollView::Contribute(CanvasNode& node) {
    node.TakesTouches = true;
    node.List = _content.Get();
}

RectTransform& ScrollView::Viewport() const {
    return _content->Parent()->RectTransform();
}

Vector2 ScrollView::Range() const {
    return glm::max(_content->Size() * Vector2(_content->LocalScale()) - Viewport().Size(), 0.0f);
}

// With a viewport of 400 and a content of 1000 whose top edges meet, the offset is 600, the whole
// range; with the bottom edges together it is 0.
Vector2 ScrollView::Offset() const {
    // Content that is too small counts as grown to the viewport's size from its pivot.
    const Vector2 size = Viewport().Size() + Range();
    return Viewport().Rect().Min() - (Vector2(_content->LocalPosition()) - size * _content->Pivot());
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 offset = Offset(), range = Range();
    Vector2 position(0, 1);
    for (int axis = 0; axis < 2; ++axis) {
        if (range[axis] > Tolerance)
            position[axis] = offset[axis] / range[axis];
        else if (std::abs(offset[axis]) > Tolerance)
            position[axis] = (offset[axis] > 0 ? 1 : 0) + offset[axis] / std::max(Viewport().Size()[axis], 1.0f);
    }
    return position;
}

// The layout must come first, since the range is read from the content's size.
void ScrollView::SetNormalized(int axis, float normalized) {
    if (Owner().IsLive())
        UpdateLayouts();
    else
        RebuildLayoutNow(Transform());
    SetOffset(axis, normalized * Range()[axis]);
}

void ScrollView::SetOffset(int axis, float offset) {
    _velocity[axis] = 0;
    MoveTo(axis, offset);
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

void ScrollView::MoveTo(int axis, float offset) {
    Vector2 position = _content->AnchoredPosition();
    // The offset falls as the position rises, hence the present offset minus the wanted one.
    position[axis] += Offset()[axis] - offset;
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnDragPossible(PointerEvent& event) {
    if (glm::length(std::exchange(_velocity, {})) > CatchingSpeed)
        event.PressTarget = event.ClickTarget = nullptr;
}

bool ScrollView::AcceptsDrag(Vector2 direction) const {
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // The newest finger takes over.
    _finger = event.Finger;
    // Starts from where the finger was before this event's movement, so that the next `OnDrag`
    // counts that part too.
    _fingerPoint = Viewport().InverseTransformPoint({event.Position - event.Delta, 0});
    _dragged = {};
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (_finger != event.Finger)
        return;
    const Vector2 point = Viewport().InverseTransformPoint({event.Position, 0});
    const Vector2 way = point - std::exchange(_fingerPoint, point);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis))
            continue;
        const float offset = Offset()[axis], range = Range()[axis], viewport = std::max(Viewport().Size()[axis], 1.0f);
        const float stretch = Excess(offset, range);
        // Past an end the content lags behind the finger, so the visible stretch is first turned
        // back into the finger's pull, and the sum is damped afresh. Otherwise the result would
        // depend on how the drag is cut into events.
        const float wanted = offset - stretch + PullFor(stretch, viewport) - way[axis];
        const float pull = Excess(wanted, range);
        const float reached = wanted - pull + (_elastic ? Stretch(pull, viewport) : 0);
        MoveTo(axis, reached);
        _dragged[axis] += offset - reached;
    }
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (_finger != event.Finger)
        return;
    _finger.reset();
    // Movement since the last late update still enters the speed. Without any, the speed stays,
    // since a sample of zero would weaken the flick.
    if (event.IsCancelled)
        StopMovement();
    else if (_dragged != Vector2(0))
        TrackSpeed();
}

void ScrollView::OnCreate() {
    if (_scrollbar)
        _scrollbar->ValueChangedEvent.Add(this, &ScrollView::OnScrollbarMoved);
}

void ScrollView::OnDisable() {
    CanvasComponent::OnDisable();
    _finger.reset();
    _reported.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!_content)
        return;
    UpdateLayouts();
    // While a finger rests, samples of zero drain the speed, so holding still before letting go
    // ends the flick.
    if (IsDragging())
        TrackSpeed();
    else
        for (int axis = 0; axis < 2; ++axis)
            if (Scrolls(axis))
                Glide(axis, Time::UnscaledDelta());
    Report();
}

void ScrollView::TrackSpeed() {
    // A frame of no length is skipped and leaves `_dragged` for the next. At 60 frames a second
    // the weight is 0.5, so one frame covers half the way to the new speed.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0)
        _velocity = Lerp(_velocity, std::exchange(_dragged, {}) / seconds, SpeedTracking * seconds);
}

void ScrollView::Glide(int axis, float seconds) {
    const float offset = Offset()[axis], range = Range()[axis], excess = Excess(offset, range);
    float& velocity = _velocity[axis];
    if (std::abs(excess) > Tolerance) {
        // A critically damped spring, solved exactly so that a long frame cannot unsettle it.
        const float decay = std::exp(-SpringRate * seconds), drift = (SpringRate * excess - velocity) * seconds;
        const float left = (excess + drift) * decay;
        // From rest with an excess of 100, a sixtieth of a second leaves about 96.3 and a velocity
        // of about 400.
        velocity = (velocity + SpringRate * drift) * decay;
        if (_elastic && std::abs(left) > 0.5f)
            MoveTo(axis, offset - excess + left);
        else
            SetOffset(axis, offset - excess);
    } else if (velocity != 0) {
        // The power makes the loss independent of the frame rate: at 0.135, a speed of 1000 falls
        // to about 367 after half a second.
        velocity *= std::pow(_deceleration, seconds);
        if (!_inertia || std::abs(velocity) < RestingSpeed)
            velocity = 0;
        const float next = offset - velocity * seconds;
        // Elastic content may run past the end here; a later update then finds the excess and
        // springs it back.
        MoveTo(axis, _elastic ? next : std::clamp(next, 0.0f, range));
        if (!_elastic && Excess(next, range) != 0)
            velocity = 0;
    }
}

void ScrollView::Report() {
    const Reading reading{Offset(), _content->Size(), Viewport().Size()};
    if (std::exchange(_reported, reading) == reading)
        return;
    ShowOnScrollbar();
    ValueChangedEvent.Raise(NormalizedPosition());
}

void ScrollView::ShowOnScrollbar() {
    if (!_scrollbar)
        return;
    const int axis = _scrollbar->IsVertical();
    const float range = Range()[axis], viewport = Viewport().Size()[axis];
    // `SetValue` raises the bar's event, which would come back through `OnScrollbarMoved`, stop
    // the glide and, as the bar holds its value to 0..1, undo a pull past an end.
    _writingScrollbar = true;
    const Finally done(this, [this] { _writingScrollbar = false; });
    _scrollbar->SetSize(range > Tolerance ? viewport / (viewport + range) : 1);
    _scrollbar->SetValue(NormalizedPosition()[axis]);
}

void ScrollView::OnScrollbarMoved(float value) {
    if (!_writingScrollbar)
        SetNormalized(_scrollbar->IsVertical(), value);
}

} // namespace velmora::engine
