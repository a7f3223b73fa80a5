#pragma once

#include "room/items/gallery_item_base.h"

namespace velmora {

/// Shelves, furniture or a frame, with a slot for each slot record. Its boxes and its drawing order take in what the
/// slots hold.
class GalleryContainerActor final : public GalleryGridItemActor, public virtual IGalleryContainer {
public:
    engine::Bounds OuterBound() const override { return _outerBound; }
    void RecalculateWorldBounds() override;
    void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) override;
    int SetupSortingOrder(int orderId) override;

private:
    void SetupProperties(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                         const GalleryItemApiDto& galleryItemApiDto) override;

    engine::Bounds _outerBound;
};

/// The floor as a container: a fixed part of the room, without a record or a picture. Its id is empty, like the parent
/// id of what stands on it.
///
/// Authored: "_slot", and that slot's collider as "_collider".
class GalleryContainerFloorActor final : public GalleryItemBase, public virtual IGalleryContainer {
public:
    using GalleryItemBase::Init;
    void Init();
    void Clear() { _slot->Clear(); }
    const GalleryItemForSlotList& Items() const { return _slot->Items(); }
    engine::Ref<IGalleryItemSlotFloor> Slot() const { return _slot; }

    bool IsEditable() const override { return false; }
    EditableTargetType EditableType() const override { return EditableTargetType::ContainerFloorStatic; }
    velmora::PlacementType PlacementType() const override { return PlacementType::Floor; }
    engine::Ref<IGalleryItemSlot> GetSlotForItemPlace(engine::Ref<IGalleryItemForSlot> itemForSlot,
                                                      const Bound2& itemBound) const override;
    void RecalculateWorldBounds() override;
    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    int SetupSortingOrder(int orderId) override { return orderId; }
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override { ClearIntersections(); }

    void Describe(engine::Fields& f) override { f("_slot", _slot)("_collider", _collider); }

private:
    engine::Ref<IGalleryItemSlotFloor> _slot;
};

} // namespace velmora
