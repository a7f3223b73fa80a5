#pragma once

#include "room/items/gallery_item_base.h"

namespace velmora {

/// The gallery's owner, standing in front of everything. It is a fixed part of the room, without a record.
class GalleryAvatarActor final : public GalleryGridItemActor, public virtual IGalleryAvatar {
public:
    EditableTargetType EditableType() const override { return EditableTargetType::Avatar; }
    GalleryItemType ItemType() const override { return GalleryItemType::Avatar; }
    velmora::PlacementType PlacementType() const override { return PlacementType::Floor; }
    GallerySortingLayer SortingLayer() const override { return GallerySortingLayer::Avatar; }

    /// Without a sprite the avatar is hidden.
    void SetupSprite(engine::SpritePtr sprite, float height);
    /// Fits the collider around the picture, at least `minSize` wide. With a size, a hidden avatar can be dragged too.
    void SetupCollider(float minSize) override;
    void SetupPosition(float positionX);
    /// Brings it back from beyond the room's right end.
    void CheckPosition();
    void SetupGalleryWidth(float galleryWidth) { _galleryWidth = galleryWidth; }

    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    int SetupSortingOrder(int orderId) override { return orderId; }
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override {}

private:
    float _galleryWidth = 0;
    bool _isHidden = false;
};

} // namespace velmora
