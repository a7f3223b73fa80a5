/*
 * Small helpers for colours, rects and transforms that hold no state and work on the engine's own
 * types.
 */
#include "core/extensions.h"

namespace velmora {

engine::Color ColorExtensions::SetAlpha(engine::Color color, float newAlpha) {
    return color.WithAlpha(newAlpha);
}

float RectTransformExtensions::Aspect(const engine::Rect& rect) {
    // A rect of 200 by 100 gives 2.
    return rect.Size().x / rect.Size().y;
}

bool SceneObjectExtensions::IsTemplate(const engine::SceneObject& object) {
    return object.IsTemplate();
}

void RectExtensions::StretchToParentSize(engine::RectTransform* target) {
    // The order matters: each test dereferences what the one before it found.
    if (!target || !target->Parent() || !target->Parent()->AsRect())
        return;
    target->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, engine::Vector2(target->Parent()->Position()), {0, 0});
    target->SetLocalScale(engine::Vector3(1));
}

void TransformExtensions::SetLossyScale(engine::Transform& transform, engine::Vector3 lossyScale) {
    // Where a zero parent scale leaves no local scale to compute, this 1 is what remains.
    transform.SetLocalScale(engine::Vector3(1));
    transform.SetWorldScale(lossyScale);
}

} // namespace velmora
