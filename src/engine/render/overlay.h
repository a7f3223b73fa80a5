#pragma once

#include "engine/base/math.h"

#include <cstdint>

namespace velmora::engine {

class Camera;
class DrawList;

/// One picture that is being drawn.
struct RenderView {
    /// Of the target, in pixels.
    Vector2Int Size{};
    /// The camera that renders off screen, or null for the screen.
    const engine::Camera* Camera = nullptr;
    /// Bit n stands for the object layer n. The screen shows every layer of an overlay.
    uint32_t CullingMask = ~0u;
};

/// Something drawn above all sprites: a canvas. Whoever changes its look calls `MarkPictureChanged`.
class IOverlay {
public:
    /// Higher orders lie on top; equal ones lie in the order in which they were added.
    virtual int OverlayOrder() const = 0;
    /// Called for every view, before any overlay draws it: the moment to bring the layout up to date.
    virtual void PrepareOverlay(const RenderView&) {}
    /// Called for every view. An overlay of the screen draws when `view.Camera` is null, one that is bound to a camera
    /// when it is that camera. It must not add or remove overlays.
    virtual void DrawOverlay(const RenderView& view, DrawList& list) = 0;

protected:
    ~IOverlay() = default;
};

/// An overlay must be removed before it dies. Adding twice, and removing one that is absent, are harmless.
void AddOverlay(IOverlay& overlay);
void RemoveOverlay(IOverlay& overlay);

} // namespace velmora::engine
