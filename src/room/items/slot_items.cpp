/*
 * Ties items to the slots that hold them: SetSlot makes the item a child of the slot, and sorting
 * layer, parent id and, for pictures, collider bounds and drawing order then follow from that
 * slot. Each kind prepares its size during Init through SetupProperties; a picture is sized again
 * by Resize to suit its frame. World boxes are recomputed on demand, with a separate union of
 * those marked as slot boxes.
 */
#include "room/items/slot_items.h"

#include "model/gallery_utility.h"

namespace velmora {

using engine::Vector2;
using engine::Vector3;

VELMORA_COMPONENT(GalleryItemForSlotSneakers);
VELMORA_COMPONENT(GalleryItemForSlotPicture);
VELMORA_COMPONENT(GalleryItemForSlotDecor);

void GalleryItemForSlotBase::Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                                  const GalleryItemApiDto& galleryItemApiDto, const SpriteSequencePtr& spriteSequence) {
    GalleryItemBase::Init(galleryItemFactoryConfig, galleryItemApiDto, spriteSequence);
    // Has to follow the base Init, which provides the properties that the order is read from. No
    // slot is set by Init, so a new item starts on the ItemFloor layer.
    ResetSortingLayer(nullptr);
}

GallerySortingLayer GalleryItemForSlotBase::SortingLayer() const {
    return _slot ? _slot->SortingLayer() : GallerySortingLayer::ItemFloor;
}

// A null slot detaches the item and empties its parent id, leaving the local position and scale
// unset here. With a slot, the parent must change before the local position and scale are written,
// because both are relative to it.
void GalleryItemForSlotBase::SetSlot(engine::Ref<IGalleryItemSlot> slot, Vector3 localPosition) {
    _slot = slot;
    SetParentId(slot ? slot->ContainerId() : "");
    SetParent(slot ? &slot->Transform() : nullptr, !slot);
    if (slot) {
        SetLocalPosition(localPosition, false);
        Transform().SetLocalScale(Vector3(1));
    }
}

void GalleryItemForSlotBase::SetLocalPosition(Vector3 position, bool isAbsolute) {
    // A relative position says where the pivot goes. For a sneaker 2 high the pivot is at y -1, so
    // position 0 puts its centre at 1 and its lower edge on the given point.
    Transform().SetLocalPosition(isAbsolute ? position : position - Pivot());
}

void GalleryItemForSlotBase::RecalculateWorldBounds() {
    GalleryItemBase::RecalculateWorldBounds();
    // Started afresh so that boxes from an earlier position don't stay in the union. Without any
    // slot box it remains a default Bound2.
    _slotWorldBound = Bound2();
    for (const Bound2Ptr& bound : _worldBounds)
        if (bound->IsSlotBound)
            _slotWorldBound.Encapsulate(*bound);
}

void GalleryItemForSlotBase::CollectWorldBounds(Bound2List& bounds) {
    RecalculateWorldBounds();
    // Appends to what the list already holds, and shares the box objects, so a mark set on a
    // collected box is also seen through this item.
    bounds.insert(bounds.end(), _worldBounds.begin(), _worldBounds.end());
}

void GalleryItemForSlotSneakers::SetupProperties(const GalleryItemFactoryConfig&, const GalleryItemApiDto&) {
    GalleryItemConfigurationDto& properties = *Properties();
    // The first box is overwritten below, so there must be one.
    if (!properties.Bounds || properties.Bounds->empty())
        throw std::invalid_argument("The sneaker " + Id() + " has no bounds.");

    const float pixelSize = GalleryUtility::WallHeightResolutionParam();
    const Vector3 size(_spriteRenderer->Sprite()->Rect().Size() * pixelSize, 0);
    // The middle of the lower edge: a picture of 200 by 100 pixels at 0.01 each is 2 by 1, with
    // its pivot at y -0.5.
    _pivot = {0, -size.y / 2, 0};
    properties.Bounds->front().Size = Vector2Dto(size);
    properties.SetupPivot(_pivot);

    ScalePicture(pixelSize);
    _bounds.assign(1, std::make_shared<Bound2>(Vector3(0), size));
    _bounds.front()->IsSlotBound = true;
    SetupColliderBound({}, size);
}

void GalleryItemForSlotPicture::SetupProperties(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                                                const GalleryItemApiDto& galleryItemApiDto) {
    GalleryItemBase::SetupProperties(galleryItemFactoryConfig, galleryItemApiDto);
    // Must come after the base call, which takes over the record's boxes.
    _bounds.clear();
    // At scale 1 the drawn size, which is what a slot sets, is the size in the world.
    _spriteRenderer->Transform().SetLocalScale(Vector3(1));
    _spriteRenderer->SetSize(_spriteRenderer->Sprite()->Rect().Size() * PixelSize());
}

engine::Bounds GalleryItemForSlotPicture::ColliderBound() const {
    return Slot() ? Slot()->Bounds() : GalleryItemBase::ColliderBound();
}

void GalleryItemForSlotPicture::Resize(Vector3 size) {
    const Vector2 pixels = _spriteRenderer->Sprite()->Rect().Size();
    const float slotAspect = size.x / size.y, aspect = pixels.x / pixels.y;
    // A wide slot holds the whole picture: in 4 by 2, one of 300 by 100 pixels becomes 4 by 1.33
    // and a square one 2 by 2. In an upright or square slot a landscape picture keeps the slot's
    // width, while others fill the slot and may stick out: in 2 by 4 a square one becomes 4 by 4.
    const bool keepsWidth =
        size.x > size.y ? pixels.x >= pixels.y && slotAspect <= aspect : pixels.x > pixels.y || slotAspect > aspect;
    const Vector2 fitted = keepsWidth ? Vector2(size.x, size.x / aspect) : Vector2(size.y * aspect, size.y);
    _spriteRenderer->SetSize(fitted);
    // A finger picks what it sees, not the size that the picture had outside the frame.
    SetupColliderBound({}, {fitted, 0});
}

// With a container at order 10 the picture is given 9. The result still counts on from the order
// passed in, so a caller's numbering doesn't depend on the slot.
int GalleryItemForSlotPicture::SetupSortingOrder(int orderId) {
    GalleryItemBase::SetupSortingOrder(Slot() ? Slot()->Container()->SortingOrder() - 1 : orderId);
    return orderId + 1;
}

void GalleryItemForSlotPicture::ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) {
    GalleryItemBase::ResetSortingLayer(excludeObject);
    // Done after the base reset so that the frame's order, less one, is what the renderer ends up
    // with.
    if (Slot())
        _spriteRenderer->SetSortingOrder(Slot()->Container()->SortingOrder() - 1);
}

} // namespace velmora
