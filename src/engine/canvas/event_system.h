#pragma once

#include "engine/canvas/pointer.h"
#include "engine/input/touch.h"

#include <vector>

namespace velmora::engine {

/// Routes the fingers to the handlers of pointer.h, and keeps the one selection.
class EventSystem final : public Object {
public:
    static EventSystem& Current();
    EventSystem();

    /// The topmost object of any canvas that takes a touch at this screen point, or null.
    static SceneObject* Raycast(Vector2 screenPoint);

    Ref<SceneObject> Selected() const { return _selected; }
    /// Tells the old selection, then the new one. It does nothing while a change is under way.
    void SetSelected(Ref<SceneObject> object);
    bool IsSelectionChanging() const { return _selectionChanging; }

private:
    struct Pointer {
        PointerEvent Event;
        Ref<SceneObject> DragTarget;
        /// From the hit object upward.
        std::vector<Ref<SceneObject>> Hovered;
    };

    void OnTouch(const Touch& touch);
    void FollowRestingFingers();
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    void Release(Pointer& pointer);
    void Hover(Pointer& pointer, SceneObject* hit);

    std::vector<Pointer> _pointers;
    Ref<SceneObject> _selected;
    bool _selectionChanging = false;
};

} // namespace velmora::engine
