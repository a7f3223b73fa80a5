/*
 * Keeps several items side by side on a shelf, and adapts that shelf to serve as the floor.
 * `AddItem` lists an item and `PlaceItem` turns the world position from `GetItemPosition` into the
 * slot's own space. Validation adds overlaps between neighbours to the base class's size and room
 * tests.
 */
#include "room/slots/multiple_slots.h"

#include "room/placement.h"

namespace velmora {

using engine::Ref;
using engine::Vector3;

VELMORA_COMPONENT(GalleryItemSlotMultiple);
VELMORA_COMPONENT(GalleryItemSlotFloor);

Ref<IGalleryItemForSlot> GalleryItemSlotMultiple::ExistItemToReplace(Vector3 point) const {
    for (const Item& item : Items())
        if (GalleryUtility::Contains(*item, point))
            return item;
    return nullptr;
}

Vector3 GalleryItemSlotMultiple::GetItemPosition(Item itemForSlot) const {
    float x = itemForSlot->Position().x + itemForSlot->Pivot().x;
    // A box without width, or with a NaN width, fails this test, and the item keeps its own x.
    if (const Bound2& box = itemForSlot->SlotWorldBound(); box.Size().x > 0) {
        const engine::Bounds shelf = Bounds();
        // With a shelf that ends at 5 and a box that reaches 5.4, x goes down by 0.4. A box over
        // both ends is aligned to the right one.
        if (box.Max().x > shelf.Max().x)
            x -= box.Max().x - shelf.Max().x;
        else if (box.Min().x < shelf.Min().x)
            x += shelf.Min().x - box.Min().x;
    }
    return {x, SlotVerticalPosition(), 0};
}

void GalleryItemSlotMultiple::AddItem(Item itemForSlot) {
    // The old slot clears the item's slot on removal, so this has to come before `PlaceItem` sets
    // the new one.
    if (const Ref<IGalleryItemSlot> previous = itemForSlot->Slot(); previous && !HasItem(itemForSlot))
        previous->RemoveItem(itemForSlot);
    _items.Add(itemForSlot);
    PlaceItem(itemForSlot);
}

void GalleryItemSlotMultiple::PlaceItem(Item itemForSlot) {
    itemForSlot->SetSlot(this, Transform().InverseTransformPoint(GetItemPosition(itemForSlot)));
}

void GalleryItemSlotMultiple::RemoveItem(Item itemForSlot) {
    if (_items.Remove(itemForSlot))
        itemForSlot->SetSlot(nullptr, {});
    Container()->RecalculateWorldBounds();
}

bool GalleryItemSlotMultiple::ValidateObjectPlacementNonAlloc(Item target, EditableTargetList& intersectionsPool,
                                                              Ref<IEditableTarget> excludeObject) {
    // A failure here does not end the check, so overlapping neighbours are marked and collected as
    // well.
    bool isInvalid = GalleryItemSlotBase::ValidateObjectPlacementNonAlloc(target, intersectionsPool, excludeObject);
    for (const Item& item : Items()) {
        if (item == target || item == excludeObject || !GalleryUtility::CheckAndSetupIntersections(*item, *target))
            continue;
        isInvalid = true;
        // The pool may arrive with entries in it, so an item is looked up before it is added.
        if (std::find(intersectionsPool.begin(), intersectionsPool.end(), item) == intersectionsPool.end())
            intersectionsPool.push_back(item);
    }
    return isInvalid;
}

void GalleryItemSlotFloor::SetupWidth(float width) {
    if (!_boxCollider)
        return;
    const Vector3 center = _boxCollider->Center(), size = _boxCollider->Size();
    // The origin is the left end: a width of 8 puts the middle at 4, and the box runs from 0 to 8.
    _boxCollider->SetCenter({width * 0.5f, center.y, center.z});
    _boxCollider->SetSize({width, size.y, size.z});
}

float GalleryItemSlotFloor::SlotVerticalPosition() const {
    constexpr float BelowTop = 0.1f;
    return Bounds().Max().y - BelowTop;
}

} // namespace velmora
