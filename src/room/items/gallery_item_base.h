#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/box_collider.h"
#include "model/gallery_item_slot.h"
#include "model/gallery_layer.h"
#include "pictures/sprite_sequence.h"

namespace velmora {

/// What everything in a room has: a picture, a collider, boxes for placement, a place in the drawing order and the
/// record that it came from. Scaling and turning throw `NotImplemented` unless a kind supports them.
///
/// Authored: "_collider" on the object itself, "_animatedRoot" (an identity child that holds all that is drawn),
/// "_spriteRenderer" and "_nftLabel".
class GalleryItemBase : public BaseActor, public virtual IGalleryItem {
public:
    static constexpr std::string_view EditableSortingLayerName = "Editable";

    const std::string& Id() const override { return _id; }
    const std::string& CategoryId() const override { return _categoryId; }
    const std::string& TemplateId() const override { return _templateId; }
    const std::string& ImageUrl() const override { return _imageUrl; }
    const std::string& ParentId() const override { return _parentId; }
    void SetParentId(std::string parentId) override { _parentId = std::move(parentId); }
    bool IsNft() const override { return _isNft; }
    bool IsEditable() const override { return true; }
    GalleryItemType ItemType() const override { return _properties ? _properties->Type : GalleryItemType::None; }
    velmora::PlacementType PlacementType() const override;
    const GalleryItemConfigurationPtr& Properties() const override { return _properties; }
    /// The sprite cache's; whoever takes the item out of the room for good releases it there.
    const SpriteSequencePtr& SpriteSequence() const { return _spriteSequence; }
    engine::Ref<engine::SpriteRenderer> SpriteRenderer() const override { return _spriteRenderer; }
    engine::Ref<engine::SceneObject> AnimatedRoot() const override { return _animatedRoot; }
    TargetAnimationType AnimationType() const override { return _animationType; }
    void SetAnimationType(TargetAnimationType type) override { _animationType = type; }
    engine::Ref<IGalleryLayer> GalleryLayer() const override { return _galleryLayer; }
    void SetupGalleryLayer(engine::Ref<IGalleryLayer> owner) final { _galleryLayer = std::move(owner); }

    /// Throws for a record without properties, and for a sequence without a frame.
    void Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig, const GalleryItemApiDto& galleryItemApiDto,
              const SpriteSequencePtr& spriteSequence) override;

    engine::Vector3 Pivot() const override { return _pivot; }
    engine::Vector3 Position() const override { return Transform().Position(); }
    engine::Vector3 Scale() const override { return Transform().WorldScale(); }
    engine::Quaternion Rotation() const override;
    void SetPosition(engine::Vector3 position, bool isAbsolute) override;
    void SetRotation(engine::Quaternion rotation) override;
    void Rotate(float angleDelta) override;
    void SetLossyScale(engine::Vector3 scale) override;
    void SetLossyScale(float scale) override;
    void ApplyScale(float scaleDelta) override;
    void MultipliedScale(float scaleMultiplier) override;

    const Bound2List& Bounds() const override { return _bounds; }
    const Bound2List& WorldBounds() const override { return _worldBounds; }
    engine::Bounds ColliderBound() const override { return _collider->Bounds(); }
    engine::Bounds OuterBound() const override { return ColliderBound(); }
    void SetupColliderBound(engine::Vector3 center, engine::Vector3 size) final;
    void RecalculateWorldBounds() override;

    const GalleryItemSlotList& Slots() const override { return _slots; }
    void GetEmptySlotsNonAlloc(GalleryItemType itemType, GalleryItemSlotList& itemSlotsPool) const override;
    bool HasEmptySlots(GalleryItemType itemType) const override;
    engine::Ref<IGalleryItemSlot> GetSlotForItemPlace(engine::Ref<IGalleryItemForSlot> itemForSlot,
                                                      const Bound2& itemBound) const override;
    engine::Ref<IGalleryItemSlot> GetSlot(int id) const override;
    engine::Ref<IGalleryItemSlot> GetSlot(engine::Vector3 position) const override;

    GallerySortingLayer SortingLayer() const override;
    int SortingOrder() const override { return _properties ? _properties->SortingOrder : 0; }
    void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) override;
    int SetupSortingOrder(int orderId) override;
    void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) override;

    void Describe(engine::Fields& f) override;

protected:
    /// The world size of a pixel of an item's picture.
    static float PixelSize();

    /// Sizes the picture and takes over the record's boxes and pivot. The sequence is already playing.
    virtual void SetupProperties(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                                 const GalleryItemApiDto& galleryItemApiDto);
    /// Centres the picture on the object, at this world size for each of its pixels.
    void ScalePicture(float pixelSize);
    /// For the kinds whose one world box is their collider's.
    void TakeColliderAsWorldBounds();
    void ClearIntersections();

    engine::Ref<engine::SceneObject> _animatedRoot;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::SpriteRenderer> _nftLabel, _spriteRenderer;
    Bound2List _bounds, _worldBounds;
    engine::Vector3 _pivot{};
    /// Only containers have any.
    GalleryItemSlotList _slots;

private:
    std::string _id, _categoryId, _templateId, _imageUrl, _parentId;
    bool _isNft = false;
    TargetAnimationType _animationType = TargetAnimationType::Appear;
    engine::Ref<IGalleryLayer> _galleryLayer;
    GalleryItemConfigurationPtr _properties;
    SpriteSequencePtr _spriteSequence;
};

/// An object that stands on the floor or hangs on the wall by its own boxes.
class GalleryGridItemActor : public GalleryItemBase {
public:
    EditableTargetType EditableType() const override;
    void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) override;
};

} // namespace velmora
