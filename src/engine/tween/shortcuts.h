#pragma once

#include "engine/tween/sequence.h"

// The common tweens, each already playing. The first argument is the tween's target.

namespace velmora::engine {

class RectTransform;
class Transform;

Tween TweenPosition(Transform& transform, Vector3 to, float duration);
/// Leaves y and z to others.
Tween TweenPositionX(Transform& transform, float to, float duration);
/// Moves in the world by `offset` from where it starts.
Tween TweenMoveBy(Transform& transform, Vector3 offset, float duration);
Tween TweenLocalPosition(Transform& transform, Vector3 to, float duration);
Tween TweenLocalScale(Transform& transform, Vector3 to, float duration);
/// Turns the shortest way. A half turn goes the positive way to a positive angle, otherwise the negative way, so
/// turning to 180 and then to 360 makes one whole turn.
Tween TweenLocalRotation(Transform& transform, Vector3 eulerDegrees, float duration);
/// Swings out by `punch` and dies away, on top of whatever else moves the object. `vibrato` is the number of swings
/// in a second, and `elasticity` the share of a swing that goes to the other side.
Tween TweenPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

Tween TweenAnchorMin(RectTransform& rect, Vector2 to, float duration);
Tween TweenAnchorMax(RectTransform& rect, Vector2 to, float duration);
Tween TweenPivot(RectTransform& rect, Vector2 to, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vector2 to, float duration);

// These take any component with the property: a canvas group, an image, a text, a sprite renderer.

template <class T>
Tween TweenAlpha(T& target, float to, float duration) {
    return TweenValue(target, &T::Alpha, &T::SetAlpha, to, duration);
}

template <class T>
Tween TweenColor(T& target, Color to, float duration) {
    return TweenValue(target, &T::Color, &T::SetColor, to, duration);
}

template <class T>
Tween TweenFillAmount(T& target, float to, float duration) {
    return TweenValue(target, &T::FillAmount, &T::SetFillAmount, to, duration);
}

} // namespace velmora::engine
