#pragma once

#include "engine/scene/box_collider.h"
#include "model/gallery_item_slot.h"
#include "room/live_list.h"

namespace velmora {

/// What all slots share. The origin is the middle of the box's bottom edge, and the items are its children.
///
/// Authored: "_boxCollider"; a slot that gets no record also has "_id", "_mask" and "_isBoundHeight".
class GalleryItemSlotBase : public BaseActor, public virtual IGalleryItemSlot {
public:
    using Item = engine::Ref<IGalleryItemForSlot>;

    int Id() const final { return _id; }
    void SetId(int id) { _id = id; }
    engine::Ref<IGalleryContainer> Container() const final { return _container; }
    void SetContainer(engine::Ref<IGalleryContainer> container) final { _container = std::move(container); }
    const std::string& ContainerId() const final { return _container->Id(); }
    engine::Bounds Bounds() const final { return _boxCollider->Bounds(); }
    GalleryItemType Mask() const final { return _mask; }
    bool IsHeightLimit() const final { return _isBoundHeight; }
    /// The world y on which items stand.
    virtual float SlotVerticalPosition() const { return Bounds().Min().y; }
    const GalleryItemForSlotList& Items() const final { return _items.All(); }
    bool IsEmpty() const final { return _items.IsEmpty(); }
    bool HasItem(Item itemForSlot) const final { return _items.Contains(itemForSlot); }

    void Init(const SlotDto& slotDto) override;
    virtual void SetupBounds(engine::Vector3 center, engine::Vector3 size);
    void Clear() override { _items.DestroyAll(); }

    bool CanItemPlace(Item itemForSlot) const final;
    bool ValidateObjectPlacementNonAlloc(Item target, EditableTargetList& intersectionsPool,
                                         engine::Ref<IEditableTarget> excludeObject) override;
    /// Whether the target overlaps one of the items.
    bool HasIntersections(const IEditableTarget& target, engine::Ref<IEditableTarget> excludeObject) const;
    void CollectWorldBounds(Bound2List& bounds) final;
    void CollectWorldBounds(Bound2List& bounds, engine::Bounds& outerBound) final;

    GallerySortingLayer SortingLayer() const override { return _container->SortingLayer(); }
    void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) override;
    int SetupSortingOrder(int orderId) override;
    void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) override;

    void Describe(engine::Fields& f) override;

protected:
    engine::Ref<engine::BoxCollider> _boxCollider;
    LiveList<IGalleryItemForSlot> _items;

private:
    bool IsTooTall(const IGalleryItemForSlot& item) const;
    /// The first of the item's boxes that has to fit the slot's width and does not.
    Bound2* FindTooWideBound(const IGalleryItemForSlot& item) const;

    int _id = 0;
    GalleryItemType _mask = GalleryItemType::Sneakers | GalleryItemType::DecorItem;
    bool _isBoundHeight = true;
    engine::Ref<IGalleryContainer> _container;
};

} // namespace velmora
