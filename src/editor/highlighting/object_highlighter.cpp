/*
 * Places, sizes and sorts the sprite of a frame. Both ways of showing it at a position go through
 * ShowWithSize, which activates the actor and enlarges the image.
 */
#include "editor/highlighting/object_highlighter.h"

#include "editor/sorting_layer_names.h"
#include "engine/serial/assets.h"
#include "model/gallery_utility.h"

namespace velmora {

void HighlighterBase::Show(engine::Vector2 position, engine::Vector2 size) {
    Transform().SetPosition({position, 0});
    ShowWithSize(size);
    // Replaces any layer set earlier, so a caller that wants another one sets it after this call.
    SetSortingLayer(IntersectionSortingLayerName);
}

void HighlighterBase::ShowLocal(engine::Vector3 localPosition, engine::Vector2 size) {
    Transform().SetLocalPosition(localPosition);
    ShowWithSize(size);
}

void HighlighterBase::ShowWithSize(engine::Vector2 size) {
    Show();
    // The pivot is in the centre, so half of the increase falls on each side: an increase of 0.2
    // draws a width of 1 as 1.2, with 0.1 beyond either edge.
    _highlighterImage->SetSize(size + engine::Vector2(GalleryUtility::BoundsIncreaseObjectDoubled));
}

void HighlighterBase::Hide() {
    // Frames are reused, and the next user must not find the selectable of the last one.
    _selectableObject = nullptr;
    SetActive(false);
}

void HighlighterBase::SetupSelectableObject(engine::Ref<IGalleryEditorSelectable> selectable) {
    _selectableObject = std::move(selectable);
}

void HighlighterBase::SetSortingLayer(std::string_view sortingLayer) {
    _highlighterImage->SetSortingLayerName(sortingLayer);
}

int HighlighterBase::SetSortingOrder(int orderId) {
    _highlighterImage->SetSortingOrder(orderId);
    return orderId + 1;
}

void ObjectHighlighter::Describe(engine::Fields& f) {
    HighlighterBase::Describe(f);
    f.Required("_validSprite", _validSprite).Required("_invalidSprite", _invalidSprite);
}

VELMORA_COMPONENT(ObjectHighlighter);

} // namespace velmora
