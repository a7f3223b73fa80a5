#pragma once

#include "model/gallery_item.h"

namespace velmora {

/// Marks what the editor can select.
class IGalleryEditorSelectable : public virtual engine::Object {};

/// A box of a container in which items stand. It places an item's pivot, never its origin.
class IGalleryItemSlot : public virtual IActor, public virtual IGalleryEditorSelectable {
public:
    /// In the world.
    virtual engine::Bounds Bounds() const = 0;
    virtual bool CanAddItem() const = 0;
    virtual engine::Ref<IGalleryContainer> Container() const = 0;
    virtual void SetContainer(engine::Ref<IGalleryContainer> container) = 0;
    virtual const std::string& ContainerId() const = 0;
    /// The slot's index in its container.
    virtual int Id() const = 0;
    virtual bool IsEmpty() const = 0;
    /// Whether items taller than the slot are refused.
    virtual bool IsHeightLimit() const = 0;
    virtual const GalleryItemForSlotList& Items() const = 0;
    virtual GalleryItemType Mask() const = 0;
    virtual GalleryItemSlotType SlotType() const = 0;
    /// The layer on which its items are drawn.
    virtual GallerySortingLayer SortingLayer() const = 0;

    virtual void Init(const SlotDto& slotDto) = 0;
    virtual void RemoveItem(engine::Ref<IGalleryItemForSlot> itemForSlot) = 0;
    /// Takes the item out of the slot that it stands in, and places it here.
    virtual void AddItem(engine::Ref<IGalleryItemForSlot> itemForSlot) = 0;
    /// Places an item that the slot already holds.
    virtual void PlaceItem(engine::Ref<IGalleryItemForSlot> itemForSlot) = 0;
    /// The world point where the item's pivot would go.
    virtual engine::Vector3 GetItemPosition(engine::Ref<IGalleryItemForSlot> itemForSlot) const = 0;
    virtual void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) = 0;
    /// Numbers the items' renderers from `orderId`, and answers the next free order.
    virtual int SetupSortingOrder(int orderId) = 0;
    virtual void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) = 0;
    virtual bool HasItem(engine::Ref<IGalleryItemForSlot> itemForSlot) const = 0;
    virtual bool CanItemPlace(engine::Ref<IGalleryItemForSlot> itemForSlot) const = 0;
    /// The item that one dropped at `point` would replace, if any.
    virtual engine::Ref<IGalleryItemForSlot> ExistItemToReplace(engine::Vector3 point) const = 0;
    /// Destroys the items.
    virtual void Clear() = 0;
    /// Appends the items' world boxes.
    virtual void CollectWorldBounds(Bound2List& bounds) = 0;
    /// Also grows `outerBound` around the items.
    virtual void CollectWorldBounds(Bound2List& bounds, engine::Bounds& outerBound) = 0;
    /// Marks what is wrong with the target standing here and adds whatever it collides with to the pool.
    /// True means that the placement is NOT valid.
    virtual bool ValidateObjectPlacementNonAlloc(engine::Ref<IGalleryItemForSlot> target,
                                                 EditableTargetList& intersectionsPool,
                                                 engine::Ref<IEditableTarget> excludeObject) = 0;
};

/// The one slot that runs along the whole room.
class IGalleryItemSlotFloor : public virtual IGalleryItemSlot {
public:
    virtual void SetupWidth(float width) = 0;
};

} // namespace velmora
