#pragma once

#include "core/gestures/gesture_listener.h"
#include "editor/undo/undo_operation.h"
#include "engine/base/event.h"

namespace velmora {

/// Edits one kind of object. A step is `Setup`, `AnimateObjectDrag`, `Start`, an `Update` for each event of the
/// gesture, and `EndEditStep`. The context keeps its target after the step, until the next `Setup` or `Clear`.
class IEditingContext : public virtual IDisposable {
public:
    using Target = engine::Ref<IEditableTarget>;

    /// The object is back from the backpack button.
    engine::Event<> AttachGizmoNeededEvent;
    /// The object was turned or scaled.
    engine::Event<> BoundsUpdatedEvent;
    engine::Event<> EndEditEvent;
    /// The object has finished shrinking into the backpack button.
    engine::Event<> SoftVibrationNeededEvent;
    engine::Event<GestureMode> StartEditEvent;
    engine::Event<IEditingContext&> ValidationNeededEvent;

    virtual bool CanRemoveToBackpack() const = 0;
    /// The kinds of object that `target` may not overlap.
    virtual EditableTargetType CollisionFilter(const IEditableTarget& target) const = 0;
    /// The kinds of object that it edits.
    virtual EditableTargetType ContextTargetTypeFilter() const = 0;
    virtual Target EditableTarget() const = 0;
    virtual bool IsPlaceValidationNeeded() const = 0;
    virtual GestureMode Mode() const = 0;

    virtual void Setup(Target editableTarget) = 0;
    /// Brings the target to the front, and answers the next free sorting order.
    virtual int Start(GestureMode mode, int sortingOrder) = 0;
    virtual void Update() = 0;
    /// Settles the target in the room.
    virtual void EndEditStep() = 0;
    virtual void EndEdit() = 0;
    virtual void Clear() = 0;

    virtual UndoOperationPtr GetUndoOperationPlacing(Target target) = 0;
    virtual UndoOperationPtr GetUndoOperationAdd(Target target) = 0;
    /// Also parks the target out of sight. `extraOperation` is its pending change, or null.
    virtual UndoOperationPtr GetUndoOperationRemove(Target target, UndoOperationPtr extraOperation) = 0;
    /// Takes it off the room's lists.
    virtual void RemoveTarget(Target target) = 0;

    virtual void AnimateObjectDrag() = 0;
    virtual void AnimateObjectPlacement() = 0;
    /// Shrinks the target into the backpack button at `position`, or with false brings it back under the finger.
    virtual void AnimateObjectRemoving(bool isReady, engine::Vector3 position) = 0;
    virtual void RemoveAllAnimations() = 0;

    /// For the object in hand. Adds whatever overlaps it to the pool, once, and marks the overlapping bounds. True
    /// means that the placement is NOT valid; the target is then in the pool as well.
    virtual bool ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                                 Target excludeObject) = 0;
    /// The same for any other object with a pending change.
    virtual bool CheckObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                              Target excludeObject) = 0;
    /// Takes the target out of the pool, with the items in its slots.
    virtual void RemoveTargetFromList(Target target, EditableTargetList& pool) = 0;
    virtual void HighlightIntersectionObject(Target editableObject, Target excludeObject) = 0;
};

} // namespace velmora
