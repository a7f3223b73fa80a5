#pragma once

#include "room/items/gallery_item_base.h"

namespace velmora {

/// A picture on the wall that can be scaled and turned. Both happen to its renderer, so its collider stays upright.
class GalleryGraffitiActor final : public GalleryItemBase, public virtual IGalleryGraffitiActor {
public:
    static constexpr float MinScale = 0.1f, MaxScale = 10;

    EditableTargetType EditableType() const override { return EditableTargetType::Graffiti; }
    velmora::PlacementType PlacementType() const override { return PlacementType::Wall; }
    GallerySortingLayer SortingLayer() const override { return GallerySortingLayer::Graffiti; }
    engine::Vector3 Scale() const override { return _spriteRenderer->Transform().WorldScale(); }

    /// Fits the collider around the picture.
    void SetupRendererScale() override;
    void ApplyScale(float scaleDelta) override { SetClampedScale(Scale().x + scaleDelta); }
    void MultipliedScale(float scaleMultiplier) override { SetClampedScale(Scale().x * scaleMultiplier); }
    /// These two neither clamp nor fit the collider.
    void SetLossyScale(engine::Vector3 scale) override;
    void SetLossyScale(float scale) override { SetLossyScale(engine::Vector3(scale)); }
    /// Clockwise.
    void Rotate(float angleDelta) override;
    void SetRotation(engine::Quaternion rotation) override { _spriteRenderer->Transform().SetRotation(rotation); }
    void RecalculateWorldBounds() override { TakeColliderAsWorldBounds(); }

    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override {}

private:
    void SetupProperties(const GalleryItemFactoryConfig&, const GalleryItemApiDto& galleryItemApiDto) override;
    void SetClampedScale(float scale);
};

} // namespace velmora
