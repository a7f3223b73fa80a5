#pragma once

#include "engine/scene/rect_transform.h"

namespace velmora {

/// An aid to laying out: moves markers to its rect's pivot, anchors and anchored position. Each marker is optional,
/// and is meant to be a child of the rect's parent.
class RectTransformVisualizer final : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::RectTransform> _pivot, _anchorRect, _anchor, _anchoredPosition;
};

} // namespace velmora
