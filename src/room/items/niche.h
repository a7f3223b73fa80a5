#pragma once

#include "room/items/gallery_item_base.h"

namespace velmora {

/// A stretched body between two sides, each with a plinth as its child. It always stands at the wall's foot, and its
/// renderers never leave their authored sorting layers. Its scale is its inner width.
class GalleryNicheActor final : public GalleryItemBase, public virtual IGalleryNicheActor {
public:
    using Renderer = engine::Ref<engine::SpriteRenderer>;

    /// A new niche is this many times as wide as the narrowest.
    static constexpr float NicheDefaultWidthScale = 3;

    Renderer SpriteRendererCenter() const { return _spriteRenderer; }
    Renderer SpriteRendererLeft() const { return _left; }
    Renderer SpriteRendererRight() const { return _right; }
    Renderer SpriteRendererPlinthCenter() const { return _plinthCenter; }
    Renderer SpriteRendererPlinthLeft() const { return _plinthLeft; }
    Renderer SpriteRendererPlinthRight() const { return _plinthRight; }
    void SetupSpriteLeft(engine::SpritePtr sprite) override { _left->SetSprite(sprite); }
    void SetupSpriteRight(engine::SpritePtr sprite) override { _right->SetSprite(sprite); }
    void SetupSpritePlinthLeft(engine::SpritePtr sprite) override { _plinthLeft->SetSprite(sprite); }
    void SetupSpritePlinthCenter(engine::SpritePtr sprite) override { _plinthCenter->SetSprite(sprite); }
    void SetupSpritePlinthRight(engine::SpritePtr sprite) override { _plinthRight->SetSprite(sprite); }

    EditableTargetType EditableType() const override { return EditableTargetType::Niche; }
    velmora::PlacementType PlacementType() const override { return PlacementType::Wall; }
    float Width() const override { return _width; }
    engine::Vector3 Scale() const override { return {_width, 1, 1}; }

    void InitSize() override;
    /// The least width is that of the inside, the greatest includes the sides.
    void Resize(float width) override;
    void SetLossyScale(engine::Vector3 scale) override { Resize(scale.x); }
    void SetLossyScale(float scale) override { Resize(scale); }
    void ApplyScale(float scaleDelta) override { Resize(_width + scaleDelta); }
    void MultipliedScale(float scaleMultiplier) override { Resize(_width * scaleMultiplier); }
    void SetPosition(engine::Vector3 position, bool) override { Transform().SetPosition({position.x, 0, 0}); }
    void SetRotation(engine::Quaternion) override {}
    void RecalculateWorldBounds() override { TakeColliderAsWorldBounds(); }

    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    int SetupSortingOrder(int orderId) override;
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override { ClearIntersections(); }

    void Dispose() override { Destroy(); }
    void Describe(engine::Fields& f) override;

private:
    Renderer _left, _right, _plinthCenter, _plinthLeft, _plinthRight;
    float _width = 1;
    /// The scale of the sides, and of the body's height.
    float _heightScale = 1;
    /// The body's scale for each unit of width.
    float _widthScaleParam = 1;
    float _sideWidthDoubled = 0;
};

/// A niche that is one picture of a fixed size.
class GalleryNicheDynamic final : public GalleryGridItemActor {
public:
    EditableTargetType EditableType() const override { return EditableTargetType::NicheDynamic; }
    /// Behind what hangs in it, also once it has been moved: the layer of wall objects would put it in front.
    GallerySortingLayer SortingLayer() const override { return GallerySortingLayer::NicheDynamic; }
    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
};

} // namespace velmora
