#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"
#include "model/camera_actor.h"
#include "ui/layout/ui_actor.h"
#include "ui/popups/card_slot.h"

namespace velmora {

/// Drawn back to front as Background, Main, Panels, Foreground, Tooltips, Overlay.
enum class UILayoutLayerType { Background, Main, Foreground, Panels, Tooltips, Overlay };

/// The module's one screen canvas. Each layer covers the whole screen; a view keeps itself inside the safe area.
class IUILayoutActor : public virtual IUIActor {
public:
    /// Raised late in the frame, once for each change of the canvas's size.
    engine::Event<> ScreenOrientationChangedEvent;

    virtual engine::Transform& Layer(UILayoutLayerType type) const = 0;
    engine::Transform* BackgroundLayer() const { return &Layer(UILayoutLayerType::Background); }
    engine::Transform* MainLayer() const { return &Layer(UILayoutLayerType::Main); }
    engine::Transform* ForegroundLayer() const { return &Layer(UILayoutLayerType::Foreground); }
    engine::Transform* PanelsLayer() const { return &Layer(UILayoutLayerType::Panels); }
    engine::Transform* TooltipsLayer() const { return &Layer(UILayoutLayerType::Tooltips); }
    engine::Transform* Overlay() const { return &Layer(UILayoutLayerType::Overlay); }

    void AddUIActor(IUIActor& actor, UILayoutLayerType type) const { actor.SetParent(&Layer(type), false); }
    /// The first actor of that type on the layer, active or not.
    template <class T>
    engine::Ref<T> TryGetUIActor(UILayoutLayerType type) const {
        for (const auto& actor : Layer(type).Owner().GetComponentsInChildren<BaseUIActor>())
            if (engine::Ref<T> match = actor.template As<T>())
                return match;
        return nullptr;
    }

    /// Where the camera shows that point, in canvas units from the canvas's centre.
    virtual engine::Vector2 GetAnchoredPositionForWorldPoint(engine::Vector3 worldPoint,
                                                             ICameraActor& camera) const = 0;
    /// From pixels to canvas units, both from the lower-left corner.
    virtual engine::Vector2 ScreenToCanvasPoint(engine::Vector2 screen) const = 0;
    /// The one card that the layers show at a time; views outside the layers that are cards claim it too.
    virtual CardSlot& Cards() = 0;
};

class UILayoutActor final : public BaseUIActor, public IUILayoutActor {
public:
    engine::Transform& Layer(UILayoutLayerType type) const override;
    engine::Vector2 GetAnchoredPositionForWorldPoint(engine::Vector3 worldPoint, ICameraActor& camera) const override;
    engine::Vector2 ScreenToCanvasPoint(engine::Vector2 screen) const override;
    CardSlot& Cards() override { return _cards; }

    void Describe(engine::Fields& f) override;

private:
    void OnRectChanged() override { AnnounceResizeAsync().Forget(); }
    engine::Task<> AnnounceResizeAsync();

    engine::Ref<engine::Transform> _backgroundLayer, _foregroundLayer, _mainLayer, _panelsLayer, _overlay,
        _tooltipsLayer;
    CardSlot _cards;
};

} // namespace velmora
