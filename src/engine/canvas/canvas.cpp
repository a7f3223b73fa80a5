/*
 * Keeps track of the enabled canvases, fits root canvases to the surface they cover, and hands
 * each one that is drawn apart to the renderer as an overlay. Enabling registers a canvas, and
 * disabling or destroying it withdraws it. For each view the overlay is first prepared, which fits
 * the rect and updates the layouts, and then drawn by the canvas walk.
 */
#include "engine/canvas/canvas.h"

#include "engine/base/global.h"
#include "engine/base/platform.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/layout.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace velmora::engine {
namespace {

struct Canvases {
    /// In the order of enabling, which is the renderer's order among equals.
    std::vector<Canvas*> Enabled;
    // The result of `Canvas::OnScreen`, kept here so that it can be returned by reference. Each
    // call refills it.
    std::vector<Canvas*> OnScreen;
};

} // namespace

VELMORA_COMPONENT(Canvas);

Canvas::~Canvas() {
    if (FindGlobal<Canvases>())
        Withdraw();
}

void Canvas::Describe(Fields& f) {
    f("order", _order)("reference", _reference)("offscreen", _offscreen);
}

void Canvas::SetCamera(const Camera* camera) {
    // Only the camera's lifetime is kept. `_offscreen` stays set when the camera goes, so the
    // canvas does not fall back to the screen.
    _offscreen = camera != nullptr;
    _camera = camera ? camera->GetLifetime() : Lifetime();
    MarkLookChanged();
}

const std::vector<Canvas*>& Canvas::OnScreen() {
    std::vector<Canvas*>& shown = Global<Canvases>().OnScreen;
    shown.clear();
    for (Canvas* canvas : Global<Canvases>().Enabled) {
        if (!canvas->IsShownIn({}))
            continue;
        const auto liesBelow = [](Canvas* a, Canvas* b) { return a->OverlayOrder() < b->OverlayOrder(); };
        // `upper_bound` places a canvas after those of equal order, which keeps the order of
        // enabling among equals: orders 0, 2, 0 become first, third, second.
        shown.insert(std::upper_bound(shown.begin(), shown.end(), canvas, liesBelow), canvas);
    }
    return shown;
}

void Canvas::OnCreate() {
    // The event system listens to the touches from the moment it exists.
    EventSystem::Current();
    HostEvents().ScreenChangedEvent.Add(this, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::OnEnable() {
    CanvasComponent::OnEnable();
    AddOverlay(*this);
    Global<Canvases>().Enabled.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    CanvasComponent::OnDisable();
    Withdraw();
}

void Canvas::Withdraw() {
    // Only a canvas that was still listed is removed from the overlays, so the destructor may call
    // this again after `OnDisable`.
    if (std::erase(Global<Canvases>().Enabled, this))
        RemoveOverlay(*this);
}

void Canvas::PrepareOverlay(const RenderView& view) {
    if (!IsShownIn(view))
        return;
    // A nested canvas with its own order keeps its authored rect on the screen, but is fitted to
    // the picture when a camera shows it.
    if (view.Camera || IsRoot())
        Fit(view.Size);
    UpdateLayouts();
}

void Canvas::DrawOverlay(const RenderView& view, DrawList& list) {
    if (IsShownIn(view))
        DrawCanvas(*this, list);
}

bool Canvas::IsRoot() const {
    const engine::Transform* parent = Transform().Parent();
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

bool Canvas::IsShownIn(const RenderView& view) const {
    // A view without a camera is the screen itself. Canvases that are not drawn apart are left out
    // there, as the canvas above draws them.
    if (!view.Camera)
        return !_offscreen && IsDrawnApart();
    return view.Camera->GetLifetime().Identity() == _camera.Identity() &&
           LayerMask{view.CullingMask}.Contains(Owner().Layer());
}

void Canvas::FitScreen() {
    if (IsRoot()) {
        // The exchange below empties `_authored`, so a nested canvas gets its rect back once and
        // later calls leave its layout alone.
        Fit(CurrentScreen().Size());
    } else if (const std::optional<Placement> own = std::exchange(_authored, std::nullopt)) {
        RectTransform().SetLayout(own->AnchorMin, own->AnchorMax, own->Pivot, own->Position, own->SizeDelta);
        Transform().SetLocalScale(own->Scale);
    }
}

void Canvas::Fit(Vector2 pixels) {
    engine::RectTransform& rect = RectTransform();
    // Saved only before the first fit; a later fit would otherwise store fitted values as the
    // authored ones.
    if (!_authored)
        _authored = {rect.AnchorMin(),        rect.AnchorMax(), rect.Pivot(),
                     rect.AnchoredPosition(), rect.SizeDelta(), rect.LocalScale()};
    // Swaps the reference when one of the two sizes is upright and the other is not. For 720 x
    // 1600 pixels, 1920 x 1080 becomes 1080 x 1920, the ratios are 0.667 and 0.833, the smaller is
    // the scale, and the rect measures 1080 x 2400 units.
    const bool turned = (pixels.x < pixels.y) != (_reference.x < _reference.y);
    const Vector2 fit = pixels / (turned ? Vector2(_reference.y, _reference.x) : _reference);
    const float scale = std::min(fit.x, fit.y);
    // A surface or reference with a zero side gives a scale of zero, infinity or NaN; the rect
    // then stays as it was.
    if (!std::isnormal(scale))
        return;
    const Vector2 centre(0.5f);
    rect.SetWorldScale(Vector3(scale));
    rect.SetLayout(centre, centre, centre, rect.AnchoredPosition(), pixels / scale);
    // The pivot is the centre, so placing it at half the pixel size puts the lower-left corner at
    // the world's origin.
    rect.SetPosition({pixels * centre, 0});
}

std::vector<CanvasObject> ListCanvasObjects() {
    // The rects are read outside of drawing here, so pending layout changes must be applied first.
    UpdateLayouts();
    std::vector<CanvasObject> objects;
    for (const Canvas* canvas : Canvas::OnScreen())
        ListCanvas(*canvas, objects);
    return objects;
}

} // namespace velmora::engine
