#pragma once

#include "core/gestures/gesture_listener.h"
#include "engine/base/event.h"
#include "model/gallery_item.h"

#include <memory>

namespace velmora {

class IBackpackItem;

/// Where the nearest object that still overlaps another lies, seen from the camera. `None`: nothing overlaps.
enum class RelationToFrustum { None, Inside, Left, Right };

/// Edits the room by touch. A *step* is one gesture on one object. A *cycle* runs from a first step to the commit,
/// which comes when a step ends with nothing intersecting and covers every object touched since the last one.
class IGalleryEditorController : public virtual engine::Object {
public:
    /// For each object of a commit; true when it has left the room.
    engine::Event<engine::Ref<IEditableTarget>, bool> EditableTargetChangedEvent;
    /// A cycle has started, or a step has ended with collisions; true when the backpack is offered as a drop target.
    engine::Event<bool> StartItemEditingEvent;
    /// After a commit, after a style was applied, and when a placement was cancelled or has failed.
    engine::Event<> EndItemEditingEvent;
    /// A slot was tapped; the argument is its mask.
    engine::Event<GalleryItemType> SelectItemEvent;
    /// An item from the backpack has been put into the room.
    engine::Event<engine::Ref<IGalleryItem>> ItemPlacedEvent;
    /// An item from the backpack waits for a tap on a slot. Follows `StartItemEditingEvent`.
    engine::Event<> SelectPlaceForItemEvent;
    engine::Event<RelationToFrustum> OverlappingItemRelationChangeEvent;

    /// The object in hand, if any.
    virtual engine::Ref<IEditableTarget> EditableTarget() const = 0;
    /// That of the running step; `Tap` while an item waits for its slot; otherwise `Idle`.
    virtual GestureMode Mode() const = 0;
    /// A cycle is open.
    virtual bool IsEditOrHasCollisions() const = 0;
    /// The last step ended with intersections, and nothing has been committed since.
    virtual bool HasCollisions() const = 0;
    /// An item from the backpack waits for a tap on a slot. Once one is tapped, the item is on its way into the room
    /// and no longer waits, though the mode stays `Tap` until it arrives.
    virtual bool IsItemWaitingForSlot() const = 0;

    virtual void EnableEditing() = 0;
    /// Reverts whatever is pending and closes the cycle, without `EndItemEditingEvent`. A load does the same.
    virtual void DisableEditing() = 0;

    /// The dragged object was dropped on the backpack button.
    virtual void RemoveEditingItemToBackpack() = 0;
    /// The dragged object enters or leaves the backpack button, which is at `position` in the world.
    virtual void EditingItemOverBackpackButton(bool isOverButton, engine::Vector3 position) = 0;
    /// Call it whenever the backpack closes: null, for no choice, only forgets the slot that was tapped to open it.
    virtual void PlaceItemFromBackpack(std::shared_ptr<IBackpackItem> backpackItem) = 0;
    virtual void JumpToOverlappingObjects() = 0;
    /// Ends the wait for a slot, if there is one, with `EndItemEditingEvent`.
    virtual void SelectPlaceForObjectCanceled() = 0;
};

} // namespace velmora
