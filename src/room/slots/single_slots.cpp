/*
 * Holds a single item per slot, either standing on the slot's bottom edge or, as a picture,
 * filling its whole box. Adding an item detaches it from its former slot, lists it and then places
 * it, and the container recalculates its boxes afterwards. The picture slot also keeps its
 * placeholder and label in step with whether it is filled, and draws its parts relative to the
 * frame's sorting order.
 */
#include "room/slots/single_slots.h"

namespace velmora {

using engine::Ref;
using engine::Vector3;

VELMORA_COMPONENT(GalleryItemSlotSimple);
VELMORA_COMPONENT(GalleryItemSlotPicture);

void GalleryItemSlotSimple::AddItem(Item itemForSlot) {
    // Removal resets the item's slot, so it must precede `PlaceItem`. It also applies when the
    // item is already in this slot.
    if (const Ref<IGalleryItemSlot> previous = itemForSlot->Slot())
        previous->RemoveItem(itemForSlot);
    _items.Clear();
    _items.Add(itemForSlot);
    PlaceItem(itemForSlot);
}

void GalleryItemSlotSimple::PlaceItem(Item itemForSlot) {
    if (!HasItem(itemForSlot))
        return;
    // The zero offset is the slot's origin, so the item stands on the middle of the bottom edge.
    itemForSlot->SetSlot(this, {});
    Container()->RecalculateWorldBounds();
}

void GalleryItemSlotSimple::RemoveItem(Item itemForSlot) {
    if (!_items.Remove(itemForSlot))
        return;
    itemForSlot->SetSlot(nullptr, {});
    Container()->RecalculateWorldBounds();
}

void GalleryItemSlotPicture::Init(const SlotDto& slotDto) {
    GalleryItemSlotSimple::Init(slotDto);
    // Starting orders, as if the frame were at 0: the filling gets -3 and the placeholder -2,
    // until `SetupSortingOrder` reads the frame's real order.
    SetBackgroundOrders(0);
    if (_nftLabel) {
        _nftLabel->SetSortingLayerName(SortingLayerLabel);
        _nftLabel->SetSortingOrder(0);
    }
    ShowContentState();
}

void GalleryItemSlotPicture::SetupBounds(Vector3 center, Vector3 size) {
    // The base class sets the collider first, because the sprites below take their position from
    // its center.
    GalleryItemSlotSimple::SetupBounds(center, size);
    if (_backgroundFilling) {
        _backgroundFilling->SetSize(size);
        _backgroundFilling->Transform().SetLocalPosition(_boxCollider->Center());
    }
    if (_background)
        _background->Transform().SetLocalPosition(_boxCollider->Center());
    // The label sits at the right end of the bottom edge: for a width of 2 that is x = 1.
    if (_nftLabel)
        _nftLabel->Transform().SetLocalPosition({size.x / 2, 0, 0});
}

void GalleryItemSlotPicture::PlaceItem(Item itemForSlot) {
    if (!HasItem(itemForSlot))
        return;
    // This puts the item on the bottom edge; the lines below then move it to the middle and
    // stretch it to the box, so they have to follow.
    GalleryItemSlotSimple::PlaceItem(itemForSlot);
    // In the slot's own space, which a placement animation of the frame may be scaling.
    itemForSlot->SetLocalPosition(_boxCollider->Center(), false);
    itemForSlot->Resize(_boxCollider->Size());
    ShowContentState();
}

void GalleryItemSlotPicture::RemoveItem(Item itemForSlot) {
    GalleryItemSlotSimple::RemoveItem(itemForSlot);
    ShowContentState();
}

void GalleryItemSlotPicture::Clear() {
    GalleryItemSlotSimple::Clear();
    ShowContentState();
}

void GalleryItemSlotPicture::ShowContentState() {
    if (_background)
        _background->Owner().SetActive(IsEmpty());
    // The emptiness test comes first because `ItemForSlot` is null in an empty slot.
    if (_nftLabel)
        _nftLabel->Owner().SetActive(!IsEmpty() && ItemForSlot()->IsNft());
}

void GalleryItemSlotPicture::SetupSortingLayer(std::string_view sortingLayer, Ref<IEditableTarget>) {
    // The label joins the other sprites on the given layer; `ResetSortingLayer` returns it to a
    // layer of its own.
    SetLayers(sortingLayer, sortingLayer);
    GalleryItemSlotSimple::SetupSortingLayer(sortingLayer, nullptr);
}

void GalleryItemSlotPicture::ResetSortingLayer(Ref<IEditableTarget> excludeObject) {
    SetLayers(SortingLayerItemWall, SortingLayerLabel);
    GalleryItemSlotSimple::ResetSortingLayer(excludeObject);
}

void GalleryItemSlotPicture::SetLayers(std::string_view backgrounds, std::string_view label) {
    for (const auto& renderer : {_backgroundFilling, _background})
        if (renderer)
            renderer->SetSortingLayerName(backgrounds);
    if (_nftLabel)
        _nftLabel->SetSortingLayerName(label);
}

int GalleryItemSlotPicture::SetupSortingOrder(int orderId) {
    // The frame must have its order by now. At 10 the filling gets 7, the placeholder 8 and the
    // picture 9, all below the frame. Just the label uses up a number of the running `orderId`.
    const int frameOrder = Container()->SpriteRenderer()->SortingOrder();
    SetBackgroundOrders(frameOrder);
    GalleryItemSlotSimple::SetupSortingOrder(frameOrder - 1);
    if (_nftLabel)
        _nftLabel->SetSortingOrder(orderId++);
    return orderId;
}

void GalleryItemSlotPicture::SetBackgroundOrders(int frameOrder) {
    if (_backgroundFilling)
        _backgroundFilling->SetSortingOrder(frameOrder - OrdersBelowFrame);
    if (_background)
        _background->SetSortingOrder(frameOrder - OrdersBelowFrame + 1);
}

void GalleryItemSlotPicture::Describe(engine::Fields& f) {
    GalleryItemSlotSimple::Describe(f);
    f.Optional("_backgroundFilling", _backgroundFilling).Optional("_background", _background);
    f.Optional("_nftLabel", _nftLabel);
}

} // namespace velmora
