/*
 * Maps each layer type to its transform on the canvas, converts world and screen points to canvas
 * units, and announces size changes late in the frame.
 */
#include "ui/layout/ui_layout_actor.h"

#include "engine/async/wait.h"

namespace velmora {

VELMORA_COMPONENT(UILayoutActor);

void UILayoutActor::Describe(engine::Fields& f) {
    f("_backgroundLayer", _backgroundLayer)("_foregroundLayer", _foregroundLayer)("_mainLayer", _mainLayer);
    f("_panelsLayer", _panelsLayer)("_overlay", _overlay)("_tooltipsLayer", _tooltipsLayer);
}

engine::Transform& UILayoutActor::Layer(UILayoutLayerType type) const {
    switch (type) {
    case UILayoutLayerType::Background: return *_backgroundLayer;
    case UILayoutLayerType::Main: return *_mainLayer;
    case UILayoutLayerType::Foreground: return *_foregroundLayer;
    case UILayoutLayerType::Panels: return *_panelsLayer;
    case UILayoutLayerType::Tooltips: return *_tooltipsLayer;
    case UILayoutLayerType::Overlay: return *_overlay;
    }
    // Reached only by a value that is not one of the enumerators.
    throw std::out_of_range("There is no such UI layer.");
}

engine::Vector2 UILayoutActor::GetAnchoredPositionForWorldPoint(engine::Vector3 worldPoint,
                                                                ICameraActor& camera) const {
    // Viewport points run from 0 to 1, so 0.5 is the centre: (0.75, 0.5) on a canvas of 1000 by
    // 600 gives (250, 0).
    return (engine::Vector2(camera.WorldToViewportPoint(worldPoint)) - 0.5f) * TransformRect().Size();
}

engine::Vector2 UILayoutActor::ScreenToCanvasPoint(engine::Vector2 screen) const {
    // Uses the x scale for both axes: at a scale of 2, pixel (400, 200) becomes (200, 100).
    return screen / Transform().LocalScale().x;
}

engine::Task<> UILayoutActor::AnnounceResizeAsync() {
    co_await engine::Yield(engine::Phase::PostLateUpdate);
    ScreenOrientationChangedEvent.Raise();
}

} // namespace velmora
