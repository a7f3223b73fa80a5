/*
 * Recomputes on each update, from the rect's anchors, pivot and size, where its markers belong,
 * and moves those that are assigned.
 */
#include "ui/widgets/rect_transform_visualizer.h"

namespace velmora {
namespace {

void Place(const engine::Ref<engine::RectTransform>& marker, engine::Vector2 position) {
    if (marker)
        marker->SetLocalPosition({position, 0});
}

} // namespace

VELMORA_COMPONENT(RectTransformVisualizer);

void RectTransformVisualizer::Describe(engine::Fields& f) {
    f.Optional("_pivot", _pivot).Optional("_anchorRect", _anchorRect);
    f.Optional("_anchor", _anchor).Optional("_anchoredPosition", _anchoredPosition);
}

void RectTransformVisualizer::OnUpdate() {
    const engine::RectTransform& own = RectTransform();
    Place(_pivot, own.Rect().Min() + own.Pivot() * own.Size());

    const engine::RectTransform* parent = own.Parent() ? own.Parent()->AsRect() : nullptr;
    if (!parent)
        return;
    // With anchors from 0.25 to 0.75 in a parent 400 wide whose rect starts at -200, the size is
    // 200, the corner -100 and the centre 0.
    const engine::Vector2 size = (own.AnchorMax() - own.AnchorMin()) * parent->Size();
    const engine::Vector2 corner = parent->Rect().Min() + own.AnchorMin() * parent->Size();
    Place(_anchorRect, corner + size / 2.0f);
    if (_anchorRect)
        _anchorRect->SetSize(size);

    // Anchored positions are measured from the point that lies at the pivot's fraction of the
    // anchor area.
    const engine::Vector2 reference = corner + size * own.Pivot();
    Place(_anchor, reference);
    Place(_anchoredPosition, reference + own.AnchoredPosition());
}

} // namespace velmora
