/*
 * Turns the touches of each finger into press, click, drag, hover and select calls on scene
 * objects. A touch that begins adds a pointer, further touches of that finger move it, and its end
 * or cancellation releases and erases it. Pressing, moving and releasing all refresh the hover
 * chain first, and the press, click and drag targets are then looked for from the hit object
 * upward. Objects are held as `Ref` and tested again before each call, because a handler may
 * destroy them. The selection is kept apart from the pointers, so all fingers share it.
 */
#include "engine/canvas/event_system.h"

#include "engine/async/frame_loop.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/layout.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// In density-independent points.
constexpr float DragThreshold = 10;

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.Transform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

template <class Handler>
Handler* AsHandler(Component& component) {
    // A disabled or inactive component counts as no handler, so a search passes over it and goes
    // on to the parents.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from `object` upward, with a handler that `accepts` takes.
template <class Handler>
SceneObject* FindHandler(SceneObject* object, const std::function<bool(Handler&)>& accepts = {}) {
    for (; object; object = ParentOf(*object))
        for (const auto& component : object->Components())
            if (Handler* handler = AsHandler<Handler>(*component); handler && (!accepts || accepts(*handler)))
                return object;
    return nullptr;
}

/// The handle is a copy, because a handler may change the member that it came from.
template <class Handler, class... Args>
void Send(Ref<SceneObject> object, void (Handler::*method)(Args&...), Args&... args) {
    // The object and its component count are read anew on each pass, because the handler just
    // called may have destroyed the one or changed the other.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        // Caught for each component, so that a handler that throws keeps neither the later
        // components nor the rest of the sequence, such as the click after the up, from running.
        try {
            if (Handler* handler = AsHandler<Handler>(*object->Components()[i]))
                (handler->*method)(args...);
        } catch (...) {
            LogCurrentException();
        }
    }
}

} // namespace

EventSystem& EventSystem::Current() {
    return Global<EventSystem>();
}

EventSystem::EventSystem() {
    Input& input = Global<Input>();
    input.HitTest = Raycast;
    input.TouchEvent.Add(this, &EventSystem::OnTouch);
    PhaseEvent(Phase::Input).Add(this, &EventSystem::FollowRestingFingers);
}

SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    // Layouts are brought up to date first, since the hit test depends on where the rects lie.
    UpdateLayouts();
    // Asked from the last canvas to the first; the first hit ends the search.
    const std::vector<Canvas*>& canvases = Canvas::OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (SceneObject* hit = HitCanvas(**canvas, screenPoint))
            return hit;
    return nullptr;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    // The handlers called below may themselves ask for another selection. Such nested requests are
    // dropped, so one change sends one round of `OnDeselect` and then one of `OnSelect`.
    if (_selectionChanging || object.Get() == _selected.Get())
        return;
    _selectionChanging = true;
    // The exchange happens before the call, so the old object already finds the new one in
    // `Selected()` when it hears `OnDeselect`.
    Send(std::exchange(_selected, object), &ISelectHandler::OnDeselect);
    Send(object, &ISelectHandler::OnSelect);
    _selectionChanging = false;
    // An object that hid itself on being selected could not give the selection up during the change.
    if (_selected && !_selected->IsLive())
        _selected = nullptr;
}

void EventSystem::OnTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        PointerEvent& event = _pointers.emplace_back().Event;
        event.Finger = touch.Finger;
        event.Position = event.PressPosition = touch.Position;
        return Press(_pointers.back());
    }
    const auto pointer = std::find_if(_pointers.begin(), _pointers.end(),
                                      [&](const Pointer& p) { return p.Event.Finger == touch.Finger; });
    // A finger without a recorded beginning has no targets, so its touches are ignored.
    if (pointer == _pointers.end())
        return;
    PointerEvent& event = pointer->Event;
    event.IsCancelled = touch.Phase == TouchPhase::Cancelled;
    // A finger that ends at a new position is moved there first, so that `OnDrag` reports the last
    // stretch before the release. A cancelled one stays where it was.
    if (!event.IsCancelled && touch.Position != event.Position) {
        event.Delta = touch.Position - event.Position;
        event.Position = touch.Position;
        Move(*pointer);
    }
    if (touch.Phase != TouchPhase::Moved) {
        Release(*pointer);
        _pointers.erase(pointer);
    }
}

// Panels slide in and out under a finger that does not move.
void EventSystem::FollowRestingFingers() {
    for (Pointer& pointer : _pointers)
        Hover(pointer, Raycast(pointer.Event.Position));
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    Hover(pointer, Raycast(event.Position));
    // A press outside the selected object clears the selection. Where nothing selectable was hit,
    // the search gives null, which also differs from a live selection.
    if (FindHandler<ISelectHandler>(event.Hit.Get()) != _selected.Get())
        SetSelected(nullptr);

    // Each target is searched for on its own, so one finger may press a child and drag one of its
    // ancestors.
    event.PressTarget = FindHandler<IPointerPressHandler>(event.Hit.Get());
    event.ClickTarget = FindHandler<IPointerClickHandler>(event.Hit.Get());
    pointer.DragTarget = FindHandler<IDragHandler>(event.Hit.Get());
    Send(pointer.DragTarget, &IDragHandler::OnDragPossible, event);
    Send(event.PressTarget, &IPointerPressHandler::OnPointerDown, event);
}

void EventSystem::Move(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    Hover(pointer, Raycast(event.Position));
    // Scaled from points to the units of the touch: at a density of 3, the finger must get 30 away
    // from where it was pressed. Small movements back and forth do not add up.
    const float threshold = DragThreshold * CurrentScreen().Density;
    if (!event.IsDragging && pointer.DragTarget && glm::distance(event.Position, event.PressPosition) >= threshold)
        BeginDrag(pointer);
    // `BeginDrag` sets the flag, so the move that starts a drag also sends its first `OnDrag`,
    // after `OnBeginDrag`.
    if (event.IsDragging)
        Send(pointer.DragTarget, &IDragHandler::OnDrag, event);
}

void EventSystem::BeginDrag(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    const auto accepts = [&](IDragHandler& handler) {
        return handler.AcceptsDrag(event.Position - event.PressPosition);
    };
    // Searches upward from the target found at the press, past handlers that refuse this
    // direction. If none accepts, the first target keeps the drag.
    if (SceneObject* willing = FindHandler<IDragHandler>(pointer.DragTarget.Get(), accepts))
        pointer.DragTarget = willing;
    event.IsDragging = true;
    // Without a click target, `Release` sends no click after a drag.
    event.ClickTarget = nullptr;
    Send(pointer.DragTarget, &IDragHandler::OnBeginDrag, event);
    // Something pressed that is not itself being dragged is let go now. The exchange leaves null
    // behind, so `Release` does not send it a second `OnPointerUp`.
    if (event.PressTarget != pointer.DragTarget)
        Send(std::exchange(event.PressTarget, nullptr), &IPointerPressHandler::OnPointerUp, event);
}

void EventSystem::Release(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    // A cancelled finger hits nothing, so its click target cannot match and no click follows.
    Hover(pointer, event.IsCancelled ? nullptr : Raycast(event.Position));
    // Judged before the up handlers, which may move or hide things.
    const bool clicks =
        event.ClickTarget && event.ClickTarget.Get() == FindHandler<IPointerClickHandler>(event.Hit.Get());
    Send(event.PressTarget, &IPointerPressHandler::OnPointerUp, event);
    if (clicks)
        Send(event.ClickTarget, &IPointerClickHandler::OnPointerClick, event);
    if (event.IsDragging)
        Send(pointer.DragTarget, &IDragHandler::OnEndDrag, event);
    // Sends `OnPointerExit` along the whole chain before the caller erases the pointer.
    Hover(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit) {
    std::vector<Ref<SceneObject>>& hovered = pointer.Hovered;
    // For a null hit, the chain is tested and not `Hit`: that reference is also null once its
    // object is destroyed, while the parents in the chain are still owed an `OnPointerExit`.
    if (hit ? pointer.Event.Hit.Get() == hit : hovered.empty())
        return;
    pointer.Event.Hit = hit;
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, {});
    for (SceneObject* object = hit; object; object = ParentOf(*object))
        hovered.emplace_back(object);

    // Only the differences between the chains are told, exits before enters. When a finger slides
    // from one child to its sibling, their common parent hears nothing.
    for (const Ref<SceneObject>& object : before)
        if (std::find(hovered.begin(), hovered.end(), object) == hovered.end())
            Send(object, &IPointerHoverHandler::OnPointerExit, pointer.Event);
    for (const Ref<SceneObject>& object : hovered)
        if (std::find(before.begin(), before.end(), object) == before.end())
            Send(object, &IPointerHoverHandler::OnPointerEnter, pointer.Event);
}

} // namespace velmora::engine
