#pragma once

#include "engine/canvas/canvas_component.h"

namespace velmora::engine {

/// Cuts its object's graphic and everything below it, and their touch areas, to its rect.
///
/// Fields: "radius" (0, of the corners), "inset" (0; [left, bottom, right, top] or one number).
class RectMask final : public CanvasComponent {
public:
    float Radius() const { return _radius; }
    Rect Area() const { return Inset(RectTransform().Rect(), _inset); }

    void Describe(Fields& f) override { f("radius", _radius)("inset", _inset); }
    void Contribute(CanvasNode& node) override { node.Clip = this; }

private:
    float _radius = 0;
    Vector4 _inset{};
};

/// Cuts everything below its object to the shape of that object's graphic. A `RectMask` is cheaper.
///
/// Fields: "showGraphic" (false).
class ImageMask final : public CanvasComponent {
public:
    bool ShowsGraphic() const { return _showGraphic; }

    void Describe(Fields& f) override { f("showGraphic", _showGraphic); }
    void Contribute(CanvasNode& node) override { node.Mask = this; }

private:
    bool _showGraphic = false;
};

} // namespace velmora::engine
