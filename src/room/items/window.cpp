/*
 * Keeps a window on its own sorting layer through loading, editing and resetting, and fills its
 * hole with a background while it is edited. The layer asked for only decides whether that
 * background shows; the renderers go to the window layer regardless.
 */
#include "room/items/window.h"

namespace velmora {

VELMORA_COMPONENT(GalleryWindow);

void GalleryWindow::Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                         const GalleryItemApiDto& galleryItemApiDto, const SpriteSequencePtr& spriteSequence) {
    GalleryItemBase::Init(galleryItemFactoryConfig, galleryItemApiDto, spriteSequence);
    // Needs the base Init first; it leaves a loaded window on its layer with the editing
    // background hidden.
    ResetSortingLayer(nullptr);
}

// Mask and editing background share one sprite, so the fill has the shape of the hole. Resetting
// the mask's local transform lines it up with the renderer, its parent.
void GalleryWindow::SetupMaskSprite(engine::SpritePtr sprite) {
    _mask->SetSprite(sprite);
    _mask->Transform().SetLocalPosition({});
    _mask->Transform().SetLocalScale(engine::Vector3(1));
    _editingBackground->SetSprite(std::move(sprite));
}

void GalleryWindow::SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) {
    ShowEditingBackground(sortingLayer == IntersectionSortingLayerName || sortingLayer == EditableSortingLayerName);
    _editingBackground->SetSortingLayerName(SortingLayerName);
    GalleryItemBase::SetupSortingLayer(SortingLayerName, excludeObject);
}

int GalleryWindow::SetupSortingOrder(int orderId) {
    // The background takes the lower order so that the frame is drawn over it: given 5, it gets 5
    // and the base starts from 6.
    _editingBackground->SetSortingOrder(orderId);
    return GalleryItemBase::SetupSortingOrder(orderId + 1);
}

void GalleryWindow::ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) {
    GalleryItemBase::ResetSortingLayer(excludeObject);
    // The base puts it back among the wall's items, where the room's background would cover its hole.
    GalleryItemBase::SetupSortingLayer(SortingLayerName, nullptr);
    ShowEditingBackground(false);
    _editingBackground->SetSortingLayerName(SortingLayerName);
}

void GalleryWindow::Describe(engine::Fields& f) {
    GalleryItemBase::Describe(f);
    f("_editingBackground", _editingBackground)("_mask", _mask);
}

} // namespace velmora
