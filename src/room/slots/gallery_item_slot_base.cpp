/*
 * Turns a slot record into a box in the room and judges whether an item fits that box.
 * `CanItemPlace` answers without marking anything, while `ValidateObjectPlacementNonAlloc` marks
 * the boxes that offend; both share the height and width tests. Where an item stands is left to
 * the derived slots' `GetItemPosition`, and sorting and box collection are passed on to the listed
 * items.
 */
#include "room/slots/gallery_item_slot_base.h"

#include "room/placement.h"

namespace velmora {

using engine::Ref;
using engine::Vector3;

void GalleryItemSlotBase::Init(const SlotDto& slotDto) {
    _mask = slotDto.Mask;
    _isBoundHeight = slotDto.IsHeightLimit;
    // The call is virtual, so a slot with sprites of its own lays them out here too.
    SetupBounds(slotDto.Center.value_or(Vector2Dto()).ToVector3(), slotDto.Size.value_or(Vector2Dto()).ToVector3());
}

void GalleryItemSlotBase::SetupBounds(Vector3 center, Vector3 size) {
    const Vector3 rise(0, size.y * 0.5f, 0);
    // The origin drops by half the height and the collider rises by the same. With a center at y =
    // 2 and a height of 1, the origin is at 1.5 and the collider's middle, 0.5 above it, is at 2
    // again.
    Transform().SetLocalPosition(center - rise);
    _boxCollider->SetCenter(rise);
    _boxCollider->SetSize(size);
}

bool GalleryItemSlotBase::CanItemPlace(Item itemForSlot) const {
    // An item that is already listed skips the mask and the vacancy test, so it can be moved
    // within its own slot.
    if (!HasItem(itemForSlot) && !(CanAddItem() && HasAll(_mask, itemForSlot->ItemType())))
        return false;
    // An item without such a box, as a picture is, has nothing that could stick out.
    if (const Bound2& box = itemForSlot->SlotWorldBound(); !box.IsNaN()) {
        // An item that was pushed back to an end touches it only to within rounding.
        constexpr float Rounding = 1e-4f;
        // The box is still where the item is now, so it is shifted to where the slot would put it.
        // From x = 3 to 2.5 the shift is -0.5, and a right edge at 4 is tested as 3.5.
        const float shift = GetItemPosition(itemForSlot).x - itemForSlot->Position().x;
        if (box.Max().x + shift > Bounds().Max().x + Rounding || box.Min().x + shift < Bounds().Min().x - Rounding)
            return false;
    }
    return !IsTooTall(*itemForSlot) && !FindTooWideBound(*itemForSlot);
}

bool GalleryItemSlotBase::ValidateObjectPlacementNonAlloc(Item target, EditableTargetList&, Ref<IEditableTarget>) {
    if (IsTooTall(*target)) {
        // Height concerns the item as a whole, so its boxes are marked together; a width failure
        // marks the one box found.
        for (const Bound2Ptr& bound : target->WorldBounds())
            bound->HasIntersections = true;
        return true;
    }
    if (Bound2* bound = FindTooWideBound(*target)) {
        bound->HasIntersections = true;
        return true;
    }
    return GalleryUtility::CheckAndSetupIntersectionsWithRoom(*target);
}

bool GalleryItemSlotBase::IsTooTall(const IGalleryItemForSlot& item) const {
    // The part below the pivot does not count: a slot 2 high takes a collider 2.5 high whose pivot
    // is at 0.5.
    return _isBoundHeight && Bounds().Size().y < item.ColliderBound().Size().y - item.Pivot().y;
}

Bound2* GalleryItemSlotBase::FindTooWideBound(const IGalleryItemForSlot& item) const {
    for (const Bound2Ptr& bound : item.WorldBounds())
        if (bound->IsSlotBound && bound->Size().x > Bounds().Size().x)
            return bound.get();
    return nullptr;
}

bool GalleryItemSlotBase::HasIntersections(const IEditableTarget& target, Ref<IEditableTarget> excludeObject) const {
    for (const Item& item : Items())
        if (item != excludeObject && GalleryUtility::HasIntersections(*item, target))
            return true;
    return false;
}

void GalleryItemSlotBase::CollectWorldBounds(Bound2List& bounds) {
    for (const Item& item : Items())
        item->CollectWorldBounds(bounds);
}

void GalleryItemSlotBase::CollectWorldBounds(Bound2List& bounds, engine::Bounds& outerBound) {
    CollectWorldBounds(bounds);
    for (const Item& item : Items()) {
        const engine::Bounds box = item->ColliderBound();
        // The box passed in is part of the result and can only grow, so it has to be a real one
        // from the start.
        outerBound =
            engine::Bounds::FromCorners(glm::min(outerBound.Min(), box.Min()), glm::max(outerBound.Max(), box.Max()));
    }
}

void GalleryItemSlotBase::SetupSortingLayer(std::string_view sortingLayer, Ref<IEditableTarget> excludeObject) {
    for (const Item& item : Items())
        if (item != excludeObject)
            item->SetupSortingLayer(sortingLayer, excludeObject);
}

int GalleryItemSlotBase::SetupSortingOrder(int orderId) {
    // Each item starts at the order that the one before it returned; an empty slot gives `orderId`
    // back unchanged.
    for (const Item& item : Items())
        orderId = item->SetupSortingOrder(orderId);
    return orderId;
}

void GalleryItemSlotBase::ResetSortingLayer(Ref<IEditableTarget> excludeObject) {
    for (const Item& item : Items())
        if (item != excludeObject)
            item->ResetSortingLayer(excludeObject);
}

void GalleryItemSlotBase::Describe(engine::Fields& f) {
    f("_id", _id)("_mask", _mask)("_boxCollider", _boxCollider)("_isBoundHeight", _isBoundHeight);
}

} // namespace velmora
