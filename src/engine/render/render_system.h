#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/screen_renderer.h"

#include <memory>
#include <vector>

namespace velmora::engine {

class GlDevice;

/// Gathers sprites and overlays into a picture and hands it to the GPU. Others reach it through screen_renderer.h,
/// overlay.h and `Camera::Render`.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    void Add(IOverlay& overlay);
    void Remove(IOverlay& overlay);

    bool DrawScreenIfChanged();
    void DrawOffScreen(const Camera& camera);
    void InvalidateScreen() { _screenValid = false; }
    void OnSurfaceLost();
    RenderStatistics Statistics() const;

private:
    bool DrawChangedScreen();
    void PrepareOverlays(const RenderView& view);
    void Gather(const Camera* camera, const RenderView& view);
    GlDevice& Device();

    std::vector<IOverlay*> _overlays;
    /// Pairs of an overlay's order and its place in `_overlays`.
    std::vector<std::pair<int, size_t>> _drawingOrder;
    /// Made by the first draw, so that everything else works without a GL context.
    std::unique_ptr<GlDevice> _device;

    DrawList _list, _onScreen;
    Color _backgroundOnScreen;
    bool _screenValid = false;
    uint64_t _textureChangesSeen = 0;
    int _drawCalls = 0;
    int64_t _framesDrawn = 0;
};

} // namespace velmora::engine
