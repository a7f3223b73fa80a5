/*
 * Implements what the room's items share. Init takes the record and the picture, then
 * SetupProperties derives the scale, the local bounds, the collider and the pivot. World bounds
 * are a snapshot of the local ones at the current position, so they must be recalculated after a
 * move. Slot queries work on a list that derived types fill, and sorting passes a running number
 * from item to item.
 */
#include "room/items/gallery_item_base.h"

#include "engine/base/errors.h"
#include "pictures/sprite_animator.h"
#include "room/placement.h"

namespace velmora {

using engine::Ref;
using engine::Vector3;

namespace {

// Both must hold: the slot can take one more item, and its mask admits the type.
bool HasRoomFor(const IGalleryItemSlot& slot, GalleryItemType itemType) {
    return slot.CanAddItem() && HasAll(slot.Mask(), itemType);
}

// The first match in list order wins; null means that none matched.
template <class Predicate>
Ref<IGalleryItemSlot> FirstSlot(const GalleryItemSlotList& slots, Predicate matches) {
    for (const Ref<IGalleryItemSlot>& slot : slots)
        if (matches(*slot))
            return slot;
    return nullptr;
}

} // namespace

void GalleryItemBase::Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                           const GalleryItemApiDto& galleryItemApiDto, const SpriteSequencePtr& spriteSequence) {
    // Stored before the checks, so that their messages can name the item. A record that fails them
    // changes nothing but the id.
    _id = galleryItemApiDto.ItemId.value_or("");
    if (!galleryItemApiDto.GalleryItemProperties)
        throw std::invalid_argument("The item " + _id + " has no properties.");
    if (!spriteSequence || !spriteSequence->FirstSprite())
        throw std::invalid_argument("The item " + _id + " has no picture.");

    _isNft = galleryItemApiDto.IsNft;
    if (_nftLabel)
        _nftLabel->Owner().SetActive(_isNft);
    _categoryId = galleryItemApiDto.CategoryId.value_or("");
    _templateId = galleryItemApiDto.TemplateId.value_or("");
    _imageUrl = galleryItemApiDto.ImageUrl.value_or("");
    _properties = galleryItemApiDto.GalleryItemProperties;
    _spriteSequence = spriteSequence;
    // The picture has to be on the renderer before SetupProperties, which reads the sprite to
    // scale it.
    SpriteAnimator::Play(spriteSequence, _spriteRenderer);
    // This is a virtual call: a container builds its slots in it, and needs _properties to be set
    // by then.
    SetupProperties(galleryItemFactoryConfig, galleryItemApiDto);
}

void GalleryItemBase::SetupProperties(const GalleryItemFactoryConfig&, const GalleryItemApiDto&) {
    ScalePicture(PixelSize());
    _bounds.clear();
    // Grows around all the recorded bounds, so that one collider covers the whole item.
    Bound2 all;
    for (const Bound2Dto& record : _properties->Bounds.value_or(std::vector<Bound2Dto>())) {
        const auto bound = std::make_shared<Bound2>(record.Center.value_or(Vector2Dto()).ToVector3(),
                                                    record.Size.value_or(Vector2Dto()).ToVector3());
        bound->IsSlotBound = record.IsSlotBound;
        all.Encapsulate(*bound);
        _bounds.push_back(bound);
    }
    SetupColliderBound({all.Center(), 0}, {all.Size(), 0});
    _pivot = _properties->Pivot.value_or(Vector2Dto()).ToVector3();
}

// World units per picture pixel, the same for all items, so pictures keep their relative sizes.
float GalleryItemBase::PixelSize() {
    return GalleryUtility::WallWorldHeight() * GalleryUtility::WallHeightResolutionParam();
}

void GalleryItemBase::ScalePicture(float pixelSize) {
    // Cancels the sprite's own pixels per unit. At 50 per unit, 200 pixels are 4 units wide; with
    // a pixelSize of 0.01 the scale is 0.5, which leaves 2 units, or 200 times 0.01.
    const float scale = pixelSize * _spriteRenderer->Sprite()->PixelsPerUnit();
    _spriteRenderer->Transform().SetLocalScale({scale, scale, 0});
    _spriteRenderer->Transform().SetLocalPosition({});
}

PlacementType GalleryItemBase::PlacementType() const {
    // Parts without a record, such as the floor, have no properties; this base then answers with
    // the default value.
    return _properties ? _properties->PlacementType : velmora::PlacementType{};
}

engine::Quaternion GalleryItemBase::Rotation() const {
    return (_spriteRenderer ? _spriteRenderer->Transform() : Transform()).Rotation();
}

void GalleryItemBase::SetPosition(Vector3 position, bool isAbsolute) {
    // A position that is not absolute says where the pivot should land: (5, 3) with a pivot of (1,
    // 2) puts the transform at (4, 1).
    Transform().SetPosition(isAbsolute ? position : position - Pivot());
}

// Turning and scaling are not supported at this level: this method and the five after it throw.
void GalleryItemBase::SetRotation(engine::Quaternion) {
    throw engine::NotImplemented();
}

void GalleryItemBase::Rotate(float) {
    throw engine::NotImplemented();
}

void GalleryItemBase::SetLossyScale(Vector3) {
    throw engine::NotImplemented();
}

void GalleryItemBase::SetLossyScale(float) {
    throw engine::NotImplemented();
}

void GalleryItemBase::ApplyScale(float) {
    throw engine::NotImplemented();
}

void GalleryItemBase::MultipliedScale(float) {
    throw engine::NotImplemented();
}

void GalleryItemBase::SetupColliderBound(Vector3 center, Vector3 size) {
    _collider->SetCenter(center);
    _collider->SetSize(size);
    if (_nftLabel)
        _nftLabel->Transform().SetLocalPosition({size.x * 0.5f, size.y * -0.5f, 0});
}

void GalleryItemBase::RecalculateWorldBounds() {
    const engine::Vector2 position = Position();
    _worldBounds.clear();
    for (const Bound2Ptr& bound : _bounds)
        _worldBounds.push_back(std::make_shared<Bound2>(*bound, position));
}

void GalleryItemBase::TakeColliderAsWorldBounds() {
    // Replaces the list with the collider's box as it stands now, without regard to the recorded
    // bounds.
    _worldBounds.assign(1, std::make_shared<Bound2>(_collider->Bounds()));
}

void GalleryItemBase::ClearIntersections() {
    // The marks sit on the world bounds; the local ones are not touched.
    for (const Bound2Ptr& bound : _worldBounds)
        bound->HasIntersections = false;
}

// Appends to the caller's list without clearing it, so one list can gather the slots of several
// items.
void GalleryItemBase::GetEmptySlotsNonAlloc(GalleryItemType itemType, GalleryItemSlotList& itemSlotsPool) const {
    for (const Ref<IGalleryItemSlot>& slot : _slots)
        if (HasRoomFor(*slot, itemType))
            itemSlotsPool.push_back(slot);
}

bool GalleryItemBase::HasEmptySlots(GalleryItemType itemType) const {
    return bool(FirstSlot(_slots, [&](const IGalleryItemSlot& slot) { return HasRoomFor(slot, itemType); }));
}

Ref<IGalleryItemSlot> GalleryItemBase::GetSlotForItemPlace(Ref<IGalleryItemForSlot> itemForSlot,
                                                           const Bound2& itemBound) const {
    return FirstSlot(_slots, [&](const IGalleryItemSlot& slot) {
        // Overlap alone is not enough: the slot must also agree to take this very item.
        return GalleryUtility::HasIntersections(slot, itemBound) && slot.CanItemPlace(itemForSlot);
    });
}

Ref<IGalleryItemSlot> GalleryItemBase::GetSlot(int id) const {
    return FirstSlot(_slots, [&](const IGalleryItemSlot& slot) { return slot.Id() == id; });
}

Ref<IGalleryItemSlot> GalleryItemBase::GetSlot(Vector3 position) const {
    return FirstSlot(_slots, [&](const IGalleryItemSlot& slot) { return GalleryUtility::Contains(slot, position); });
}

GallerySortingLayer GalleryItemBase::SortingLayer() const {
    return PlacementType() == PlacementType::Floor ? GallerySortingLayer::ItemFloor : GallerySortingLayer::ItemWall;
}

void GalleryItemBase::SetupSortingLayer(std::string_view sortingLayer, Ref<IEditableTarget>) {
    _spriteRenderer->SetSortingLayerName(sortingLayer);
    if (_nftLabel)
        _nftLabel->SetSortingLayerName(sortingLayer);
}

int GalleryItemBase::SetupSortingOrder(int orderId) {
    // The number is written to the properties as well as the renderer, so an item without
    // properties must not get here.
    _properties->SortingOrder = orderId;
    _spriteRenderer->SetSortingOrder(orderId++);
    // The label takes a number of its own, just above the picture. From 7, an NFT item uses 7 and
    // 8 and returns 9; without the label it returns 8.
    if (_isNft && _nftLabel)
        _nftLabel->SetSortingOrder(orderId++);
    return orderId;
}

void GalleryItemBase::ResetSortingLayer(Ref<IEditableTarget>) {
    ClearIntersections();
    // The qualified call keeps to this item's picture and label. A virtual one would reach a
    // container's slots with null in place of the excluded object.
    GalleryItemBase::SetupSortingLayer(engine::EnumName(SortingLayer()), nullptr);
}

void GalleryItemBase::Describe(engine::Fields& f) {
    f("_collider", _collider)("_spriteRenderer", _spriteRenderer)("_animatedRoot", _animatedRoot);
    f.Optional("_nftLabel", _nftLabel);
}

EditableTargetType GalleryGridItemActor::EditableType() const {
    return PlacementType() == PlacementType::Floor ? EditableTargetType::ContainerFloor
                                                   : EditableTargetType::ContainerWall;
}

void GalleryGridItemActor::ResetSortingLayer(Ref<IEditableTarget> excludeObject) {
    GalleryItemBase::ResetSortingLayer(excludeObject);
    // The slots are reset separately here, because they need the excluded object that the base
    // ignores.
    for (const Ref<IGalleryItemSlot>& slot : _slots)
        slot->ResetSortingLayer(excludeObject);
}

} // namespace velmora
