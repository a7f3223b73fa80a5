#pragma once

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "ui/popups/popup_view.h"

namespace velmora {

/// A view whose "_placingHolder" rises to its authored place from one parent's height below. A slide stops the one
/// before it, whose wait then ends.
class RisingPanelView : public PopupView {
public:
    static constexpr float SlideDuration = 0.5f;

    void Describe(engine::Fields& f) override;

protected:
    void OnCreate() override;
    engine::Task<> Rise();
    engine::Task<> Sink();

private:
    engine::Task<> SlideTo(engine::Vector2 offset);

    engine::Ref<engine::RectTransform> _placingHolder;
    engine::Vector2 _defaultPlacingAnchorMin{}, _defaultPlacingAnchorMax{};
    engine::Tween _slide;
};

} // namespace velmora
