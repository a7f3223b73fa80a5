#pragma once

#include "engine/base/math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The renderer as the C interface sees it. All of it works on the current runtime and on the host's thread.

namespace velmora::engine {

class SceneObject;

/// Draws the main camera's sprites and then the overlays into the bound framebuffer, at the runtime's screen size, if
/// the picture differs from the one drawn last; says whether it did. Otherwise it makes no GL call and, unless
/// `MarkPictureChanged` was called, allocates nothing. The framebuffer needs no depth or stencil buffer, and is bound
/// again afterwards; other GL state is not restored.
bool DrawScreenIfChanged();
/// Makes the next `DrawScreenIfChanged` draw even the same picture: the framebuffer's content is gone.
void InvalidateScreen();
/// The GL context is gone: forgets its objects without a GL call. The next draw rebuilds them in the current context.
/// Without it, the runtime's end deletes the GL objects, for which their context must be current.
void OnSurfaceLost();

struct RenderStatistics {
    size_t Textures = 0, TextureBytes = 0;
    /// What the screen's copies of textures take on the GPU: the levels of their mipmap chains that frames read.
    size_t GpuTextureBytes = 0;
    /// How often a picture has been sent whole to the GPU in this GL context, its levels made from its pixels.
    int64_t TextureUploads = 0;
    /// Of the last frame drawn on the screen.
    int DrawCalls = 0;
    int64_t FramesDrawn = 0;
};
RenderStatistics GetRenderStatistics();

struct DrawnSprite {
    SceneObject* Object = nullptr;
    /// In pixels from the screen's lower-left corner; it may lie off the screen.
    Rect ScreenRect;
};
/// Every active, enabled sprite renderer with a sprite that the main camera would show, back to front.
std::vector<DrawnSprite> ListDrawnSprites();

} // namespace velmora::engine
