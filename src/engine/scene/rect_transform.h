#pragma once

#include "engine/scene/transform.h"

#include <array>

namespace velmora::engine {

/// A transform with a rectangle, anchored in its parent's rectangle; y points up. The anchors are fractions of the
/// parent and may lie outside 0..1. The size is that of the anchors' span plus the size delta, and the anchored
/// position is the pivot's offset from its place within that span. A parent that is no rect counts as one of size zero.
class RectTransform final : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Change(_sizeDelta, delta); }
    /// Sets all five in one step.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    /// The lower-left corner's offset from the lower-left anchor, and the upper-right one's from its anchor.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The rectangle in the object's own space, whose origin is the pivot.
    const engine::Rect& Rect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    /// Sets the size delta so that the rectangle gets this size with the anchors as they are.
    void SetSize(Vector2 size);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around the world corners.
    engine::Rect WorldRect() const;

    void SetLocalPosition(Vector3 position) override;
    engine::RectTransform* AsRect() override { return this; }

private:
    void FollowParent() override;
    void Change(Vector2& member, Vector2 value);
    engine::Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Vector2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _anchoredPosition{}, _sizeDelta{100};
    engine::Rect _rect{-50, -50, 100, 100};
};

} // namespace velmora::engine
