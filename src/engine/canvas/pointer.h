#pragma once

#include "engine/scene/scene_object.h"

/// What a component implements to hear of fingers. An event goes to the nearest object, from the one that was hit
/// upward, that has an active and enabled handler of its kind, and there to all of them.
///
/// - A finger comes down: enter; the selection is dropped unless it is what was hit; drag-possible; down.
/// - It moves: exit and enter, wherever it came down. Past the drag threshold: begin-drag, then up for a pressed object
///   other than the dragged one, then drag for each move. A finger that dragged never clicks.
/// - It lifts: up; click, if it came down on the same handler; end-drag; exit.
/// - It is cancelled: exit; up; end-drag.
namespace velmora::engine {

struct PointerEvent {
    int Finger = 0;
    /// In screen pixels from the lower-left corner, which are the world units of a canvas.
    Vector2 Position{}, PressPosition{};
    /// Since the finger's previous move.
    Vector2 Delta{};
    /// The topmost object under the finger.
    Ref<SceneObject> Hit;
    /// The object that will be told of the release. A handler may change it.
    Ref<SceneObject> PressTarget;
    /// The object that a release over it would click. A handler may clear it.
    Ref<SceneObject> ClickTarget;
    bool IsDragging = false, IsCancelled = false;
};

/// Unlike the others, these reach every object from the hit one up to the root.
class IPointerHoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent& event) = 0;
    virtual void OnPointerExit(PointerEvent& event) = 0;

protected:
    ~IPointerHoverHandler() = default;
};

class IPointerPressHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    virtual void OnPointerUp(PointerEvent& event) = 0;

protected:
    ~IPointerPressHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    /// A finger came down that may go on to drag this.
    virtual void OnDragPossible(PointerEvent&) {}
    /// False hands a drag in this direction to a handler further up, if there is one that accepts it.
    virtual bool AcceptsDrag(Vector2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// See `EventSystem::SetSelected`.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

} // namespace velmora::engine
