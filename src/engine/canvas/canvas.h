#pragma once

#include "engine/canvas/canvas_component.h"
#include "engine/render/overlay.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::engine {

/// Draws the graphics below it above all sprites, and lets them take touches. While it is disabled they do neither,
/// and their scripts run on.
///
/// A root canvas (one with no canvas above it) covers the screen: it sets its own rect and scale so that its world
/// units are pixels from the screen's lower-left corner, and so that the reference size, turned to the screen's
/// orientation, just fits. A nested canvas is only a switch, unless it has an "order" of its own.
///
/// Fields: "order" (higher lies on top; 0 for a root), "reference" ([1920, 1080]), "offscreen" (false; true keeps it
/// off the screen from the start, for a canvas that only a camera is to show).
class Canvas final : public CanvasComponent, private IOverlay {
public:
    ~Canvas() override;

    /// Pixels per canvas unit.
    float ScaleFactor() const { return Transform().WorldScale().x; }
    /// From now on it covers the pictures of that camera, if the camera shows its layer, and no longer the screen, even
    /// after the camera has gone. Null returns it to the screen.
    void SetCamera(const Camera* camera);

    /// Whether it is drawn by itself rather than as a part of the canvas above it.
    bool IsDrawnApart() const { return _order || _offscreen || IsRoot(); }

    void Describe(Fields& f) override;
    void Contribute(CanvasNode& node) override { node.Canvas = this; }

    /// The canvases that are drawn apart on the screen, back to front; valid until one is enabled or disabled.
    static const std::vector<Canvas*>& OnScreen();

private:
    struct Placement {
        Vector2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        Vector3 Scale;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitScreen(); }

    int OverlayOrder() const override { return _order.value_or(0); }
    void PrepareOverlay(const RenderView& view) override;
    void DrawOverlay(const RenderView& view, DrawList& list) override;

    bool IsRoot() const;
    bool IsShownIn(const RenderView& view) const;
    void FitScreen();
    void Fit(Vector2 pixels);
    void Withdraw();

    std::optional<int> _order;
    Vector2 _reference{1920, 1080};
    bool _offscreen = false;
    Lifetime _camera;
    /// A clone is a root until it gets its parent, and then takes back the rect that it was authored with.
    std::optional<Placement> _authored;
};

struct CanvasObject {
    SceneObject* Object = nullptr;
    /// In pixels from the screen's lower-left corner; it may lie off the screen or outside its clip.
    Rect ScreenRect;
    std::optional<std::string> Text;
    /// It is drawn over all of its rect, unclipped and unturned, in a colour through which nothing shows.
    bool Hides = false;
};
/// Every object of the screen's canvases that is drawn or takes touches, back to front.
std::vector<CanvasObject> ListCanvasObjects();

} // namespace velmora::engine
