#pragma once

#include "room/slots/gallery_item_slot_base.h"

namespace velmora {

/// A shelf on which items stand side by side, each where it was dropped.
class GalleryItemSlotMultiple : public GalleryItemSlotBase {
public:
    GalleryItemSlotType SlotType() const final { return GalleryItemSlotType::Multiple; }
    bool CanAddItem() const final { return true; }
    Item ExistItemToReplace(engine::Vector3 point) const final;
    /// An item that sticks out over an end is pushed back in.
    engine::Vector3 GetItemPosition(Item itemForSlot) const final;
    void AddItem(Item itemForSlot) final;
    void PlaceItem(Item itemForSlot) final;
    void RemoveItem(Item itemForSlot) final;
    bool ValidateObjectPlacementNonAlloc(Item target, EditableTargetList& intersectionsPool,
                                         engine::Ref<IEditableTarget> excludeObject) final;
};

/// The floor along the wall. Its origin is the room's left end, and its items are sorted as objects of their own.
class GalleryItemSlotFloor final : public GalleryItemSlotMultiple, public virtual IGalleryItemSlotFloor {
public:
    void SetupWidth(float width) override;
    float SlotVerticalPosition() const override;

    GallerySortingLayer SortingLayer() const override { return GallerySortingLayer::ItemFloor; }
    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    int SetupSortingOrder(int orderId) override { return orderId; }
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override {}
};

} // namespace velmora
