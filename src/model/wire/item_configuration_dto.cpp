/*
 * Turns live slots and bounds into plain records and names the fields under which an item's
 * placement properties travel. `AddSlot` and `AddBound` build a record from the model object and
 * append it to the item's list.
 */
#include "model/wire/item_configuration_dto.h"

#include "engine/serial/fields.h"
#include "model/bound2.h"
#include "model/gallery_item_slot.h"

namespace velmora {

// Copies the values as they are now; a later change to the slot does not reach the record.
SlotDto::SlotDto(const IGalleryItemSlot& slot)
    : SlotType(slot.SlotType()), Mask(slot.Mask()), Center(slot.Bounds().Center), Size(slot.Bounds().Size()),
      IsHeightLimit(slot.IsHeightLimit()) {}

void SlotDto::Describe(engine::Fields& f) {
    f("type", SlotType)("mask", Mask)("center", Center)("size", Size)("isHeightLimit", IsHeightLimit);
}

Bound2Dto::Bound2Dto(const Bound2& bound)
    : Center(bound.Center()), Size(bound.Size()), IsSlotBound(bound.IsSlotBound) {}

void Bound2Dto::Describe(engine::Fields& f) {
    f("center", Center)("size", Size)("isSlot", IsSlotBound);
}

// The first slot creates the list, so without any call `Slots` stays absent rather than empty.
void GalleryItemConfigurationDto::AddSlot(const IGalleryItemSlot& slot) {
    (Slots ? *Slots : Slots.emplace()).emplace_back(slot);
}

void GalleryItemConfigurationDto::AddBound(const Bound2& bound) {
    (Bounds ? *Bounds : Bounds.emplace()).emplace_back(bound);
}

void GalleryItemConfigurationDto::Describe(engine::Fields& f) {
    f("version", Version)("type", Type)("pivot", Pivot)("bounds", Bounds)("placementType", PlacementType);
    f("slots", Slots)("color", Color)("maskImageUrl", MaskImageUrl)("sortingOrder", SortingOrder);
}

} // namespace velmora
