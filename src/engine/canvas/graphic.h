#pragma once

#include "engine/canvas/canvas_component.h"
#include "engine/render/draw_list.h"

#include <optional>
#include <string>

namespace velmora::engine {

/// Where and how a graphic is to draw itself.
struct Painter {
    DrawList& List;
    /// From the object's own space, whose origin is its pivot.
    Affine ToPixels;
    /// The object's rect in that space.
    Rect Area;
    /// What groups and press feedback multiply in. The graphic's own colour is not part of it.
    Color Tint;
};

/// Something that a canvas draws in its object's rect; an object has at most one. Parents are drawn before their
/// children, and siblings in their order.
///
/// Fields: "color" (white), "raycast" (true: it takes the touches on its rect, even when it is transparent).
class Graphic : public CanvasComponent {
public:
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { ChangeLook(_color, color); }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Called for each picture in which the object may be visible. It must leave the scene as it is.
    virtual void Draw(const Painter& painter) = 0;
    /// What a reader sees, for a graphic that shows text.
    virtual std::optional<std::string> ShownText() const { return std::nullopt; }
    /// Whether, drawn without a tint, it paints every point of its rect in a colour through which nothing shows.
    virtual bool HidesItsRect() const { return false; }

    void Describe(Fields& f) override { f("color", _color)("raycast", _raycastTarget); }
    void Contribute(CanvasNode& node) override {
        node.Graphic = this;
        node.TakesTouches |= _raycastTarget;
    }

private:
    engine::Color _color;
    bool _raycastTarget = true;
};

} // namespace velmora::engine
