#pragma once

#include "engine/render/sprite_renderer.h"
#include "room/slots/gallery_item_slot_base.h"

namespace velmora {

/// Holds one item, in its middle.
class GalleryItemSlotSimple : public GalleryItemSlotBase {
public:
    Item ItemForSlot() const { return IsEmpty() ? nullptr : Items().front(); }

    GalleryItemSlotType SlotType() const override { return GalleryItemSlotType::Simple; }
    bool CanAddItem() const override { return IsEmpty(); }
    Item ExistItemToReplace(engine::Vector3) const final { return ItemForSlot(); }
    engine::Vector3 GetItemPosition(Item) const final { return {Bounds().Center.x, SlotVerticalPosition(), 0}; }
    /// An earlier occupant is only unlisted: take it out first.
    void AddItem(Item itemForSlot) final;
    void PlaceItem(Item itemForSlot) override;
    void RemoveItem(Item itemForSlot) override;
};

/// The opening of a frame. Its filling, its placeholder and its picture are drawn just under the frame.
///
/// Authored, each optional: "_backgroundFilling" (sliced), "_background" (shown while it is empty) and "_nftLabel".
class GalleryItemSlotPicture final : public GalleryItemSlotSimple {
public:
    static constexpr std::string_view SortingLayerItemWall = "ItemWall", SortingLayerLabel = "Label";
    /// How many sorting orders a frame leaves free below its own.
    static constexpr int OrdersBelowFrame = 3;

    GalleryItemSlotType SlotType() const override { return GalleryItemSlotType::Picture; }
    /// A new picture replaces the old one.
    bool CanAddItem() const override { return true; }

    void Init(const SlotDto& slotDto) override;
    void SetupBounds(engine::Vector3 center, engine::Vector3 size) override;
    void PlaceItem(Item itemForSlot) override;
    void RemoveItem(Item itemForSlot) override;
    void Clear() override;

    void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) override;
    int SetupSortingOrder(int orderId) override;
    void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) override;

    void Describe(engine::Fields& f) override;

private:
    void ShowContentState();
    void SetLayers(std::string_view backgrounds, std::string_view label);
    void SetBackgroundOrders(int frameOrder);

    engine::Ref<engine::SpriteRenderer> _backgroundFilling, _background, _nftLabel;
};

} // namespace velmora
