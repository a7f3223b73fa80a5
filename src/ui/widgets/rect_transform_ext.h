#pragma once

#include "engine/scene/rect_transform.h"

namespace velmora::RectTransformExt {

/// From the rect's lower-left corner in the world, with its own size times `scale`.
inline engine::Rect GetWorldRect(const engine::RectTransform& rectTransform, engine::Vector2 scale) {
    const engine::Vector3 corner = rectTransform.WorldCorners()[0];
    const engine::Vector2 size = rectTransform.Size() * scale;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace velmora::RectTransformExt
