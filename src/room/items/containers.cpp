/*
 * Builds containers whose slots hold the room's smaller items. A furniture container creates its
 * slots from its record, while the floor uses one authored slot. Both extend their world bounds
 * with what the slots report, and furniture also passes sorting layers and orders down to its
 * slots.
 */
#include "room/items/containers.h"

#include "engine/log/log.h"
#include "engine/scene/templates.h"
#include "model/gallery_item_factory_config.h"
#include "room/placement.h"
#include "room/slots/single_slots.h"

namespace velmora {

using engine::Ref;

VELMORA_COMPONENT(GalleryContainerActor);
VELMORA_COMPONENT(GalleryContainerFloorActor);

namespace {

// The reference points into the config. A type without a case throws, while a known type may still
// have an empty key, which the caller handles.
const std::string& SlotTemplate(const GalleryItemFactoryConfig& config, GalleryItemSlotType type) {
    switch (type) {
    case GalleryItemSlotType::Simple: return config.SlotTemplateSimple;
    case GalleryItemSlotType::Multiple: return config.SlotTemplateMultiple;
    case GalleryItemSlotType::Picture: return config.SlotTemplatePicture;
    default: throw std::out_of_range("There is no slot of type " + std::to_string(static_cast<int>(type)) + ".");
    }
}

} // namespace

void GalleryContainerActor::SetupProperties(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                                            const GalleryItemApiDto& galleryItemApiDto) {
    // The base goes first: it scales the picture and builds the container's own bounds and
    // collider.
    GalleryItemBase::SetupProperties(galleryItemFactoryConfig, galleryItemApiDto);
    _slots.clear();
    _worldBounds.clear();
    for (const SlotDto& record : Properties()->Slots.value_or(std::vector<SlotDto>())) {
        const std::string& key = SlotTemplate(galleryItemFactoryConfig, record.SlotType);
        if (key.empty()) {
            engine::LogError("Error! Can not create slot.");
            continue;
        }
        const auto slot = engine::Instantiate<GalleryItemSlotBase>(key, &_animatedRoot->Transform());
        slot->SetContainer(this);
        // Ids count up from zero in the order of creation, and GetSlot looks a slot up by this
        // number.
        slot->SetId(static_cast<int>(_slots.size()));
        slot->Init(record);
        _slots.push_back(slot);
    }
}

void GalleryContainerActor::RecalculateWorldBounds() {
    GalleryItemBase::RecalculateWorldBounds();
    // The outer bound starts again from the collider each time, so it does not keep the reach of
    // items that have left.
    _outerBound = ColliderBound();
    for (const Ref<IGalleryItemSlot>& slot : _slots)
        slot->CollectWorldBounds(_worldBounds, _outerBound);
}

void GalleryContainerActor::SetupSortingLayer(std::string_view sortingLayer, Ref<IEditableTarget> excludeObject) {
    GalleryItemBase::SetupSortingLayer(sortingLayer, excludeObject);
    for (const Ref<IGalleryItemSlot>& slot : _slots)
        slot->SetupSortingLayer(sortingLayer, excludeObject);
}

int GalleryContainerActor::SetupSortingOrder(int orderId) {
    // Leaves orders free beneath the container's own picture. If OrdersBelowFrame were 2, an
    // orderId of 10 would put the picture at 12 and start the slots at 13, or at 14 with an NFT
    // label.
    orderId = GalleryItemBase::SetupSortingOrder(orderId + GalleryItemSlotPicture::OrdersBelowFrame);
    for (const Ref<IGalleryItemSlot>& slot : _slots)
        orderId = slot->SetupSortingOrder(orderId);
    return orderId;
}

void GalleryContainerFloorActor::Init() {
    _slots.assign(1, _slot);
    _slot->SetContainer(this);
    // The floor has no record to read bounds from, so its single bound is taken from the slot.
    _bounds.assign(1, std::make_shared<Bound2>(_slot->Bounds()));
    _worldBounds.clear();
}

Ref<IGalleryItemSlot> GalleryContainerFloorActor::GetSlotForItemPlace(Ref<IGalleryItemForSlot> itemForSlot,
                                                                      const Bound2& itemBound) const {
    // An item already on the floor is accepted even when the slot has no room for another, so it
    // can be moved about. It must still overlap the slot.
    const bool isAccepted = _slot->HasItem(itemForSlot) || HasEmptySlots(itemForSlot->ItemType());
    return isAccepted && GalleryUtility::HasIntersections(*_slot, itemBound) ? _slot : nullptr;
}

void GalleryContainerFloorActor::RecalculateWorldBounds() {
    GalleryItemBase::RecalculateWorldBounds();
    // Runs after the base, which empties the list before adding the floor's own bound.
    _slot->CollectWorldBounds(_worldBounds);
}

} // namespace velmora
