#pragma once

#include "engine/tween/shortcuts.h"

namespace velmora {

/// Moves both anchors of a rect together, once it is played.
inline engine::Sequence AnchorSlide(engine::RectTransform& rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                    float duration) {
    return engine::Sequence::Create()
        .Insert(0, engine::TweenAnchorMin(rect, anchorMin, duration))
        .Insert(0, engine::TweenAnchorMax(rect, anchorMax, duration));
}

} // namespace velmora
