/*
 * Builds the common tweens on two patterns. Plain properties hand a getter and a setter to
 * TweenValue; relative moves, turns and punches give StartTween a function that reads the start
 * and returns the motion for each step. Reading the start there, and not when the tween is made,
 * lets a sequence run it later from wherever the object is then. The motions hold plain references
 * and rely on the target that StartTween registers.
 */
#include "engine/tween/shortcuts.h"

#include "engine/scene/rect_transform.h"

#include <algorithm>
#include <numbers>

namespace velmora::engine {
namespace {

/// The turn that leads from `from` to the angles.
Quaternion ShortestTurn(Quaternion from, Vector3 eulerDegrees) {
    // Chosen so that turn * from is the wanted rotation.
    const Quaternion turn = FromEulerDegrees(eulerDegrees) * glm::inverse(from);
    // A quaternion and its negative are the same rotation reached by opposite ways, and a negative
    // w marks the longer one. Near 180 degrees w is close to 0 and its sign is mere rounding, so
    // the direction of the angles decides instead.
    const bool isHalfTurn = std::abs(turn.w) < 1e-3f;
    // Angles of zero have no direction and would make the dot product 0, so the negative one is
    // used: from 180 to 0 the object turns back.
    const Vector3 preferred = eulerDegrees == Vector3() ? Vector3(-1) : eulerDegrees;
    return (isHalfTurn ? glm::dot(Vector3(turn.x, turn.y, turn.z), preferred) : turn.w) < 0 ? -turn : turn;
}

} // namespace

Tween TweenPosition(Transform& transform, Vector3 to, float duration) {
    return TweenValue(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween TweenPositionX(Transform& transform, float to, float duration) {
    const auto get = [](Transform& t) { return t.Position().x; };
    const auto set = [](Transform& t, float x) { t.SetPosition({x, t.Position().y, t.Position().z}); };
    return TweenValue(transform, get, set, to, duration);
}

Tween TweenMoveBy(Transform& transform, Vector3 offset, float duration) {
    return StartTween(transform, duration, [&transform, offset]() -> TweenMotion {
        return [&transform, offset, from = transform.Position()](float progress) {
            // Computed from the stored start each time, so rounding does not add up over the
            // frames.
            transform.SetPosition(from + offset * progress);
        };
    });
}

Tween TweenLocalPosition(Transform& transform, Vector3 to, float duration) {
    return TweenValue(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween TweenLocalScale(Transform& transform, Vector3 to, float duration) {
    return TweenValue(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween TweenLocalRotation(Transform& transform, Vector3 eulerDegrees, float duration) {
    return StartTween(transform, duration, [&transform, eulerDegrees]() -> TweenMotion {
        const Quaternion from = transform.LocalRotation(), turn = ShortestTurn(from, eulerDegrees);
        return [&transform, eulerDegrees, from, turn](float progress) {
            // Scales the angle about a fixed axis: a turn of 90 degrees is at 45 when progress is
            // 0.5.
            const Quaternion share = glm::angleAxis(glm::angle(turn) * progress, glm::axis(turn));
            // The last step writes the wanted angles themselves, free of the rounding in the
            // product.
            transform.SetLocalRotation(progress == 1 ? FromEulerDegrees(eulerDegrees) : glm::normalize(share * from));
        };
    });
}

Tween TweenPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // A whole number of swings makes the sine 0 at the end, so the object comes to rest where it
    // belongs. A vibrato of 10 over 0.3 s gives 3 swings.
    const float swings = std::max(2.0f, std::round(vibrato * duration));
    const auto reach = [swings, elasticity](float progress) {
        // The fade starts at the first peak, which so reaches the full punch. With 3 swings the
        // peaks lie at progress 1/6, 1/2 and 5/6, and fade to 1, 0.6 and 0.2; the clamp holds 1
        // before the first.
        const float fade = Clamp01((1 - progress) / (1 - 0.5f / swings));
        const float swing = std::sin(progress * swings * std::numbers::pi_v<float>) * fade;
        return swing < 0 ? swing * elasticity : swing;
    };
    const auto begin = [&transform, punch, reach]() -> TweenMotion {
        const Vector3 from = transform.LocalPosition();
        return [&transform, punch, reach, rest = from, written = from](float progress) mutable {
            // Whatever moved the object since the last write is added to the resting place. If x
            // was written as 5 and is now 7, the rest shifts by 2 and the swing goes on around it.
            rest += transform.LocalPosition() - written;
            transform.SetLocalPosition(written = rest + punch * reach(progress));
        };
    };
    // The swings carry their own fade; the default ease would crowd them into the beginning.
    return StartTween(transform, duration, begin).SetEase(Ease::Linear);
}

Tween TweenAnchorMin(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(rect, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, to, duration);
}

Tween TweenAnchorMax(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(rect, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, to, duration);
}

Tween TweenPivot(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(rect, &RectTransform::Pivot, &RectTransform::SetPivot, to, duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 to, float duration) {
    return TweenValue(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

} // namespace velmora::engine
