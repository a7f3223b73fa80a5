/*
 * Draws the mark as a strip as wide as the bound and as high as SetupHeight last set; that height
 * is 0 until then, so it must be set before Show.
 */
#include "editor/highlighting/slot_highlighter.h"

namespace velmora {

void SlotHighlighter::SetupLayer(GallerySortingLayer layer, int order) {
    _highlighterSprite->SetSortingLayerName(engine::EnumName(layer));
    _highlighterSprite->SetSortingOrder(order);
}

void SlotHighlighter::Show(const engine::Bounds& bound) {
    // The sprite's pivot is at its bottom centre, so the strip rises from the lower edge of the
    // bound.
    Transform().SetPosition({bound.Center.x, bound.Min().y, 0});
    _highlighterSprite->SetSize({bound.Size().x, _height});
    SetActive(true);
    _animation->Play();
}

VELMORA_COMPONENT(SlotHighlighter);

} // namespace velmora
