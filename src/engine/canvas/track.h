#pragma once

#include "engine/scene/rect_transform.h"

/// For the controls whose parts slide along one axis (0 is x) of their parent.
namespace velmora::engine {

/// Anchors `part` between two fractions of its parent.
inline void SpanTrack(RectTransform& part, int axis, float from, float to) {
    Vector2 min = part.AnchorMin(), max = part.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    part.SetLayout(min, max, part.Pivot(), part.AnchoredPosition(), part.SizeDelta());
}

/// How far along `track` a screen point lies: 0 at its start, 1 at its end.
inline float FractionAlong(const RectTransform& track, int axis, Vector2 screenPoint) {
    const float local = track.InverseTransformPoint({screenPoint, 0})[axis];
    return InverseLerp(track.Rect().Min()[axis], track.Rect().Max()[axis], local);
}

} // namespace velmora::engine
