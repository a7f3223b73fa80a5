#pragma once

#include "model/editable_target.h"
#include "model/wire/gallery_item_dto.h"

#include <memory>
#include <vector>

namespace velmora::engine {
class SpriteRenderer;
}

namespace velmora {

class IGalleryItemForSlot;
class IGalleryItemSlot;
struct GalleryItemFactoryConfig;
struct SpriteSequence;

using GalleryItemSlotList = std::vector<engine::Ref<IGalleryItemSlot>>;

/// Anything that stands in a room.
class IGalleryItem : public virtual IEditableTarget {
public:
    virtual const std::string& ImageUrl() const = 0;
    virtual bool IsNft() const = 0;
    virtual GalleryItemType ItemType() const = 0;
    /// The container whose slot holds the item; empty on the floor and on the wall.
    virtual const std::string& ParentId() const = 0;
    virtual void SetParentId(std::string parentId) = 0;
    /// Empty for all but containers.
    virtual const GalleryItemSlotList& Slots() const = 0;
    virtual engine::Ref<engine::SpriteRenderer> SpriteRenderer() const = 0;
    /// Shared with the item's record. Null for the avatar and the floor container.
    virtual const GalleryItemConfigurationPtr& Properties() const = 0;
    virtual const std::string& CategoryId() const = 0;

    virtual void Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                      const GalleryItemApiDto& galleryItemApiDto,
                      const std::shared_ptr<SpriteSequence>& spriteSequence) = 0;
    /// Appends to the pool.
    virtual void GetEmptySlotsNonAlloc(GalleryItemType itemType, GalleryItemSlotList& itemSlotsPool) const = 0;
    virtual bool HasEmptySlots(GalleryItemType itemType) const = 0;
    virtual engine::Ref<IGalleryItemSlot> GetSlotForItemPlace(engine::Ref<IGalleryItemForSlot> itemForSlot,
                                                              const Bound2& itemBound) const = 0;
    /// In degrees.
    virtual void Rotate(float angleDelta) = 0;
    virtual void ApplyScale(float scaleDelta) = 0;
    virtual void MultipliedScale(float scaleMultiplier) = 0;
    virtual engine::Ref<IGalleryItemSlot> GetSlot(int id) const = 0;
    virtual engine::Ref<IGalleryItemSlot> GetSlot(engine::Vector3 position) const = 0;
    virtual void SetupGalleryLayer(engine::Ref<IGalleryLayer> owner) = 0;
    virtual void SetupColliderBound(engine::Vector3 center, engine::Vector3 size) = 0;
};

/// A sneaker, a picture or a decor item: apart from the moment it is dragged, it stands in exactly one slot.
class IGalleryItemForSlot : public virtual IGalleryItem {
public:
    virtual engine::Ref<IGalleryItemSlot> Slot() const = 0;
    /// The world box of the part that must fit a slot's width.
    virtual const Bound2& SlotWorldBound() const = 0;
    /// Puts the pivot at `localPosition` of the slot; an empty handle lets go of the item where it stands.
    virtual void SetSlot(engine::Ref<IGalleryItemSlot> slot, engine::Vector3 localPosition) = 0;
    virtual void Resize(engine::Vector3 size) = 0;
    virtual void SetLocalPosition(engine::Vector3 position, bool isAbsolute) = 0;
    /// Appends the item's own world boxes, not copies.
    virtual void CollectWorldBounds(Bound2List& bounds) = 0;
};

/// Shelves, furniture, frames and the floor: whatever has slots.
class IGalleryContainer : public virtual IGalleryItem {};

using GalleryItemList = std::vector<engine::Ref<IGalleryItem>>;
using GalleryItemForSlotList = std::vector<engine::Ref<IGalleryItemForSlot>>;

} // namespace velmora
