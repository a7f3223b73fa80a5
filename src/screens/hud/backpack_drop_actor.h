#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/tween/tween.h"
#include "ui/layout/ui_actor.h"

#include <functional>

namespace velmora {

/// The spot on which a dragged object is dropped into the backpack. That drag began in the room, so the spot makes
/// itself the finger's press target for as long as the finger is over it.
class GalleryBackpackPanelActor final : public BaseUIActor,
                                        public engine::IPointerHoverHandler,
                                        public engine::IPointerPressHandler {
public:
    static constexpr float ScaleDuration = 0.3f;
    /// While a finger is over it.
    static inline const engine::Vector3 Scale{1.2f, 1.2f, 1};

    engine::Event<> ObjectLeaveInBackpackEvent;
    /// True, with the spot's place on the screen, when a finger comes over it; false when one leaves.
    engine::Event<bool, engine::Vector3> RemovingReadinessEvent;

    /// Whether it takes drops.
    bool IsBackpackActive() const { return _isBackpackActive; }
    void SetIsBackpackActive(bool active) { _isBackpackActive = active; }
    /// Asked at every touch; while it says no, a finger on the spot reaches the room beneath. None takes them all.
    void SetTakesTouches(std::function<bool()> rule);

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent& event) override;

private:
    void OnDestroy() override;
    void ScaleTo(engine::Vector3 scale);

    bool _isBackpackActive = false;
    engine::Ref<engine::SceneObject> _previousPressTarget;
    engine::Tween _scaleTweener;
};

} // namespace velmora
