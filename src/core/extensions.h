#pragma once

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace velmora {

namespace EnumerableExtensions {
template <class Items, class Action>
void ForEach(Items&& items, Action action) {
    for (auto&& item : items)
        action(item);
}
} // namespace EnumerableExtensions

namespace ColorExtensions {
engine::Color SetAlpha(engine::Color color, float newAlpha);
}

namespace ImageExtensions {
/// For an image, or anything else with a colour.
template <class Image>
void SetAlpha(Image& image, float alpha) {
    image.SetColor(ColorExtensions::SetAlpha(image.Color(), alpha));
}
} // namespace ImageExtensions

namespace RectTransformExtensions {
/// Width over height.
float Aspect(const engine::Rect& rect);
} // namespace RectTransformExtensions

namespace SceneObjectExtensions {
bool IsTemplate(const engine::SceneObject& object);
}

namespace RectExtensions {
/// Gives the rect its parent's size and scale, offset by the parent's position in the world: it covers a parent that
/// lies at the world's origin. Does nothing without a rect, or without a parent that is one.
void StretchToParentSize(engine::RectTransform* target);
} // namespace RectExtensions

namespace TransformExtensions {
/// Sets the scale in the world. Along an axis on which a parent's scale is zero, the local scale becomes 1.
void SetLossyScale(engine::Transform& transform, engine::Vector3 lossyScale);
} // namespace TransformExtensions

} // namespace velmora
