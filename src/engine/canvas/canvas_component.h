#pragma once

#include "engine/scene/scene_object.h"

namespace velmora::engine {

class Canvas;
class Graphic;
class ImageMask;
class RectMask;

/// What the enabled components of one object mean for drawing and hitting it.
struct CanvasNode {
    engine::Canvas* Canvas = nullptr;
    engine::Graphic* Graphic = nullptr;
    const RectMask* Clip = nullptr;
    const ImageMask* Mask = nullptr;
    /// Multiplies the colours of the object and of all below it.
    Color Tint;
    /// Scales their look about the object's centre, and leaves its transform and touch area alone.
    float Zoom = 1;
    bool TakesTouches = false;
    /// Widens the touch area: left, bottom, right, top.
    Vector4 TouchPadding{};
    /// Touches pass through the object and all below it.
    bool IgnoresTouches = false;
    /// The object (this one or a descendant) whose children stay near their own rects, so that one that is out of
    /// view can be skipped with all below it.
    const Transform* List = nullptr;
};

/// A component that takes part in how a canvas is drawn or hit.
class CanvasComponent : public Component {
public:
    virtual void Contribute(CanvasNode& node) = 0;

protected:
    // An override calls these too.
    void OnEnable() override { MarkLookChanged(); }
    void OnDisable() override;

    /// Asks for a new picture, unless the component is not shown anyway.
    void MarkLookChanged() const;

    /// Stores a value on which the look depends, and says whether it differed.
    template <class T>
    bool ChangeLook(T& member, T value) {
        if (member == value)
            return false;
        member = std::move(value);
        MarkLookChanged();
        return true;
    }
};

/// `rect` with each edge moved inward by its part of `edges`: left, bottom, right, top.
inline Rect Inset(const Rect& rect, Vector4 edges) {
    return Rect::FromCorners(rect.Min() + Vector2(edges.x, edges.y), rect.Max() - Vector2(edges.z, edges.w));
}

} // namespace velmora::engine
