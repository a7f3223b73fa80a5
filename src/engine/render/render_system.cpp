/*
 * Builds each picture as a draw list and draws it on the screen only when it differs from the last
 * one. A pass lays out the overlays, gathers the camera's sprites and then the overlays into
 * `_list`, and compares that with `_onScreen`. After a screen pass the two lists change places, so
 * the new one becomes the next reference. Off-screen renders share `_list` but leave `_onScreen`
 * alone. The free functions at the end forward to the global system.
 */
#include "engine/render/render_system.h"

#include "engine/base/global.h"
#include "engine/base/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/sprite_stage.h"

#include <algorithm>

namespace velmora::engine {
namespace {

// A main camera with a target of its own does not show on the screen, which then gets only the
// overlays over black.
const Camera* ScreenCamera() {
    const Camera* camera = Camera::Main().Get();
    return camera && !camera->Target() ? camera : nullptr;
}

} // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(IOverlay& overlay) {
    if (std::find(_overlays.begin(), _overlays.end(), &overlay) != _overlays.end())
        return;
    _overlays.push_back(&overlay);
    MarkPictureChanged();
}

void RenderSystem::Remove(IOverlay& overlay) {
    if (std::erase(_overlays, &overlay) > 0)
        MarkPictureChanged();
}

bool RenderSystem::DrawScreenIfChanged() {
    const bool drew = DrawChangedScreen();
    // A picture that came and was not drawn now is held as its file until it comes into view.
    Texture::DropUndrawnPixels();
    return drew;
}

bool RenderSystem::DrawChangedScreen() {
    const RenderView view{{CurrentScreen().Width, CurrentScreen().Height}};
    // Returns before the change mark is taken, so a change made while the screen has no size is
    // still pending when it gets one.
    if (view.Size.x <= 0 || view.Size.y <= 0)
        return false;
    // `TakePictureChanged` stands first so that it runs whatever the other two tests say.
    if (!TakePictureChanged() && _screenValid && Texture::Alive().Changes == _textureChangesSeen)
        return false;

    PrepareOverlays(view);
    // What the layout has just changed is part of this picture.
    TakePictureChanged();
    const Camera* camera = ScreenCamera();
    Gather(camera, view);
    const Color background = camera ? camera->Background().WithAlpha(1) : Color::Black();

    // Much that marks the picture changed lies off the screen or is hidden.
    const bool differs = !_screenValid || background != _backgroundOnScreen || !_list.LooksLike(_onScreen);
    if (differs) {
        // Stays false if the draw throws, so the next call draws again even when the picture is
        // the same.
        _screenValid = false;
        _drawCalls = Device().Draw(_list, background);
        ++_framesDrawn;
        _screenValid = true;
        _backgroundOnScreen = background;
    }
    _list.ReleaseTextures();
    std::swap(_list, _onScreen);
    // Read after gathering and drawing, so that texture changes counted during this pass do not
    // start another one.
    _textureChangesSeen = Texture::Alive().Changes;
    return differs;
}

void RenderSystem::DrawOffScreen(const Camera& camera) {
    // The camera must have a target. This pointer shares ownership of it while overlay callbacks
    // run.
    const RenderTargetPtr target = camera.Target();
    const RenderView view{target->Size(), &camera, camera.CullingMask().Bits};
    PrepareOverlays(view);
    Gather(&camera, view);
    const bool clears = camera.Clear() == CameraClear::SolidColor;
    Device().DrawOffScreen(_list, clears ? std::optional(camera.Background()) : std::nullopt, target->_pixels);
    _list.ReleaseTextures();
}

void RenderSystem::OnSurfaceLost() {
    // Abandoning comes before the reset, so that destroying the device does not try to delete
    // objects of a context that is gone.
    if (_device)
        _device->Abandon();
    _device.reset();
    InvalidateScreen();
}

RenderStatistics RenderSystem::Statistics() const {
    const Texture::Totals textures = Texture::Alive();
    return {.Textures = textures.Count,
            .TextureBytes = textures.Bytes,
            .GpuTextureBytes = _device ? _device->TextureBytes() : 0,
            .TextureUploads = _device ? _device->TextureUploads() : 0,
            .DrawCalls = _drawCalls,
            .FramesDrawn = _framesDrawn};
}

void RenderSystem::PrepareOverlays(const RenderView& view) {
    // By index: a layout's callbacks may add or remove overlays.
    for (size_t i = 0; i < _overlays.size(); ++i)
        RunGuarded([&] { _overlays[i]->PrepareOverlay(view); });
}

void RenderSystem::Gather(const Camera* camera, const RenderView& view) {
    _list.Reset(view.Size);
    if (camera)
        Global<SpriteStage>().Draw(camera->Projection(), camera->CullingMask(), _list);

    _drawingOrder.clear();
    // The place in the list settles equal orders, so the overlay added later is drawn on top:
    // orders 5, 0, 5 sort to (0, 1), (5, 0), (5, 2).
    for (size_t i = 0; i < _overlays.size(); ++i)
        _drawingOrder.emplace_back(_overlays[i]->OverlayOrder(), i);
    std::sort(_drawingOrder.begin(), _drawingOrder.end());
    for (const auto& entry : _drawingOrder) {
        // `at` checks the index again, because an earlier overlay's drawing may have shortened the
        // list.
        RunGuarded([&] { _overlays.at(entry.second)->DrawOverlay(view, _list); });
        // What one overlay leaves pushed must not carry over to the next.
        _list.PopAll();
    }
}

GlDevice& RenderSystem::Device() {
    // Only the draws come through here; `Statistics` reads `_device` directly, so asking for
    // numbers never creates a device.
    if (!_device)
        _device = std::make_unique<GlDevice>();
    _device->DropDeadTextures();
    return *_device;
}

void AddOverlay(IOverlay& overlay) {
    Global<RenderSystem>().Add(overlay);
}

void RemoveOverlay(IOverlay& overlay) {
    // Looks the system up without creating it, since without one there is nothing to remove.
    if (RenderSystem* system = FindGlobal<RenderSystem>())
        system->Remove(overlay);
}

bool DrawScreenIfChanged() {
    return Global<RenderSystem>().DrawScreenIfChanged();
}

void InvalidateScreen() {
    Global<RenderSystem>().InvalidateScreen();
}

void OnSurfaceLost() {
    Global<RenderSystem>().OnSurfaceLost();
}

RenderStatistics GetRenderStatistics() {
    return Global<RenderSystem>().Statistics();
}

std::vector<DrawnSprite> ListDrawnSprites() {
    const Camera* camera = ScreenCamera();
    if (!camera)
        return {};
    return Global<SpriteStage>().List(camera->Projection(), camera->CullingMask(), camera->PixelSize());
}

} // namespace velmora::engine
