#pragma once

#include "engine/render/sprite_mask.h"
#include "room/items/gallery_item_base.h"

namespace velmora {

/// A frame around a hole in the wall, through which the background shows.
///
/// Authored: "_mask" and "_editingBackground", both children of the renderer so that they share its scale.
class GalleryWindow final : public GalleryItemBase, public virtual IGalleryWindow {
public:
    static constexpr std::string_view SortingLayerName = "Window", IntersectionSortingLayerName = "Intersection";

    /// Fills the hole while the window is being edited.
    engine::Ref<engine::SpriteRenderer> EditingBackground() const { return _editingBackground; }
    engine::Ref<engine::SpriteMask> SpriteMask() const { return _mask; }
    EditableTargetType EditableType() const override { return EditableTargetType::Window; }

    void Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig, const GalleryItemApiDto& galleryItemApiDto,
              const SpriteSequencePtr& spriteSequence) override;
    void SetupMaskSprite(engine::SpritePtr sprite) override;
    void ShowEditingBackground(bool isShow) { _editingBackground->Owner().SetActive(isShow); }

    /// Goes on the windows' layer whichever is asked for.
    void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) override;
    int SetupSortingOrder(int orderId) override;
    /// Back on the windows' layer, as when it was loaded.
    void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) override;

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::SpriteRenderer> _editingBackground;
    engine::Ref<engine::SpriteMask> _mask;
};

} // namespace velmora
