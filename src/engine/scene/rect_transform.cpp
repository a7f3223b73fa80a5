/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * Every layout setter ends in `FollowParent`, which recomputes both from the parent's rectangle
 * and passes a change of size or pivot down to the child rects.
 */
#include "engine/scene/rect_transform.h"

#include "engine/base/screen.h"
#include "engine/scene/scene_object.h"

namespace velmora::engine {

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    FollowParent();
}

// Inverse of `OffsetMin` and `OffsetMax`: offsets (10, 10) and (-10, -10) with a centred pivot
// become position 0 and size delta -20, a margin of 10 all round.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetLayout(_anchorMin, _anchorMax, _pivot, min + (max - min) * _pivot, max - min);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min(), max = _rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    const Bounds box = Bounds::FromCorners({_rect.Min(), 0}, {_rect.Max(), 0}).Transformed(LocalToWorld());
    return Rect::FromCorners(box.Min(), box.Max());
}

void RectTransform::SetLocalPosition(Vector3 position) {
    if (position == _localPosition)
        return;
    // Kept in step, or the next `FollowParent` would move the rect back.
    _anchoredPosition = Vector2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::FollowParent() {
    const Vector2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const engine::Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Stored before the children are visited, since they read it through `ParentRect`. If only the
    // position changed, they keep their layout, which is relative to this rectangle.
    const bool resized = std::exchange(_rect, rect) != rect;
    // Calls the base version, as the override would derive the anchored position anew.
    Transform::SetLocalPosition({AnchorPoint() + _anchoredPosition, _localPosition.z});
    if (!resized)
        return;
    for (size_t i = 0; i < Children().size(); ++i)
        if (engine::RectTransform* child = Children()[i]->AsRect())
            child->FollowParent();
    if (Owner().IsLive())
        MarkPictureChanged();
    Notify(&Component::OnRectChanged);
    NotifyParent(&Component::OnChildResized);
}

void RectTransform::Change(Vector2& member, Vector2 value) {
    if (std::exchange(member, value) != value)
        FollowParent();
}

Rect RectTransform::ParentRect() const {
    const engine::RectTransform* parent = Parent() ? Parent()->AsRect() : nullptr;
    return parent ? parent->_rect : engine::Rect{};
}

// In a parent of 200 by 100 with a centred pivot, both anchors at (1, 1) give (100, 50), its
// upper-right corner.
Vector2 RectTransform::AnchorPoint() const {
    const engine::Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

} // namespace velmora::engine
