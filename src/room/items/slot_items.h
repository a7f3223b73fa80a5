#pragma once

#include "room/items/gallery_item_base.h"

namespace velmora {

/// An item that stands in a slot, as that slot's child and on its sorting layer.
class GalleryItemForSlotBase : public GalleryItemBase, public virtual IGalleryItemForSlot {
public:
    void Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig, const GalleryItemApiDto& galleryItemApiDto,
              const SpriteSequencePtr& spriteSequence) override;

    engine::Ref<IGalleryItemSlot> Slot() const final { return _slot; }
    const Bound2& SlotWorldBound() const final { return _slotWorldBound; }
    GallerySortingLayer SortingLayer() const final;
    void SetSlot(engine::Ref<IGalleryItemSlot> slot, engine::Vector3 localPosition) final;
    void SetLocalPosition(engine::Vector3 position, bool isAbsolute) final;
    void Resize(engine::Vector3) override {}
    void RecalculateWorldBounds() override;
    void CollectWorldBounds(Bound2List& bounds) override;

private:
    engine::Ref<IGalleryItemSlot> _slot;
    Bound2 _slotWorldBound;
};

/// Takes its box and its pivot from its picture's pixels, and writes both into its properties.
class GalleryItemForSlotSneakers final : public GalleryItemForSlotBase {
public:
    EditableTargetType EditableType() const override { return EditableTargetType::ItemSneakers; }

private:
    void SetupProperties(const GalleryItemFactoryConfig&, const GalleryItemApiDto&) override;
};

/// Fitted to the opening of its frame, and drawn just under that. It has no boxes, so it collides with nothing.
/// Its renderer is authored as sliced.
class GalleryItemForSlotPicture final : public GalleryItemForSlotBase {
public:
    EditableTargetType EditableType() const override { return EditableTargetType::ItemPicture; }
    /// Its slot's box; without a slot, its own collider's.
    engine::Bounds ColliderBound() const override;
    void Resize(engine::Vector3 size) override;
    /// In a frame it stays under that and its badge, whichever order it is given.
    int SetupSortingOrder(int orderId) override;
    void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) override;

private:
    void SetupProperties(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                         const GalleryItemApiDto& galleryItemApiDto) override;
};

class GalleryItemForSlotDecor final : public GalleryItemForSlotBase {
public:
    EditableTargetType EditableType() const override { return EditableTargetType::ItemDecor; }
};

} // namespace velmora
