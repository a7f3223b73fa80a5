/*
 * Does what all layout groups share: it adds the padding to the inner measures of the derived
 * class, keeps the results until `ForgetMeasures`, picks the children that take part and turns
 * their corners into rects.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/layout_element.h"

namespace velmora::engine {
namespace {

/// A group passes on no flexible share: a spacer inside a row must not make the row itself grow.
LayoutSize Padded(LayoutSize inner, float padding) {
    return {inner.Min + padding, inner.Preferred + padding};
}

} // namespace

LayoutSize LayoutGroup::MeasureWidth() {
    if (!_width)
        _width = Padded(MeasureInnerWidth(), _padding.x + _padding.z);
    return *_width;
}

LayoutSize LayoutGroup::MeasureHeight(float width) {
    // Only the height for the last width is kept, so asking for another width measures again.
    if (!_height || _heightMeasuredAt != width) {
        _height = Padded(MeasureInnerHeight(width - (_padding.x + _padding.z)), _padding.y + _padding.w);
        _heightMeasuredAt = width;
    }
    return *_height;
}

void LayoutGroup::ForgetMeasures() {
    _width.reset();
    _height.reset();
}

Vector2 LayoutGroup::InnerSize() const {
    return RectTransform().Size() - Vector2(_padding.x + _padding.z, _padding.y + _padding.w);
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    _children.clear();
    for (engine::Transform* child : Transform().Children()) {
        if (!child->AsRect() || !child->Owner().IsActiveSelf())
            continue;
        const Ref<LayoutElement> element = child->Owner().GetComponent<LayoutElement>();
        if (!element || !element->IsEnabled() || !element->IgnoresLayout())
            _children.push_back(child->AsRect());
    }
    return _children;
}

void LayoutGroup::Place(engine::RectTransform& child, Vector2 corner, Vector2 size) const {
    const Vector2 topLeft(0, 1), pivot = child.Pivot();
    // Anchored to the top left, where y points up, hence the minus. With a padding of 10, corner
    // (0, 0), size (100, 40) and a centred pivot, the position is (60, -30).
    const Vector2 position(_padding.x + corner.x + size.x * pivot.x, -(_padding.w + corner.y + size.y * (1 - pivot.y)));
    child.SetLayout(topLeft, topLeft, pivot, position, size);
}

void LayoutGroup::OnChildResized() {
    // Resizes during `Arrange` come from `Place`; marking them would queue the layouts above once
    // more.
    if (!IsArranging())
        MarkLayoutDirty(Owner());
}

} // namespace velmora::engine
