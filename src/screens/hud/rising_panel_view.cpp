/*
 * Slides a holder between its authored anchors and a place below them, measuring each slide from
 * the anchors saved at creation, so an interrupted slide does not shift the resting place.
 */
#include "screens/hud/rising_panel_view.h"

#include "screens/hud/anchor_slide.h"

namespace velmora {

namespace {

// Anchors are fractions of the parent, so anchors from 0.1 to 0.4 in y become -0.9 to -0.6.
const engine::Vector2 kBelow{0, -1};

} // namespace

void RisingPanelView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_placingHolder", _placingHolder);
}

void RisingPanelView::OnCreate() {
    PopupView::OnCreate();
    _defaultPlacingAnchorMin = _placingHolder->AnchorMin();
    _defaultPlacingAnchorMax = _placingHolder->AnchorMax();
}

engine::Task<> RisingPanelView::Rise() {
    _placingHolder->SetAnchorMin(_defaultPlacingAnchorMin + kBelow);
    _placingHolder->SetAnchorMax(_defaultPlacingAnchorMax + kBelow);
    return SlideTo({0, 0});
}

engine::Task<> RisingPanelView::Sink() {
    return SlideTo(kBelow);
}

engine::Task<> RisingPanelView::SlideTo(engine::Vector2 offset) {
    const engine::Tween slide = AnchorSlide(*_placingHolder, _defaultPlacingAnchorMin + offset,
                                            _defaultPlacingAnchorMax + offset, SlideDuration);
    // The new slide is stored before the old one is killed.
    std::exchange(_slide, slide).Kill();
    return slide.PlayAsync();
}

} // namespace velmora
