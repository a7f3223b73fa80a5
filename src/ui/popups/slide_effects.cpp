/*
 * Slides the content sideways by animating its anchors. It enters from the hidden anchor to 0 and
 * leaves the other way; the two derived effects only choose the hidden anchor.
 */
#include "ui/popups/slide_effects.h"

#include "engine/async/when.h"
#include "engine/tween/shortcuts.h"
#include "ui/popups/popup_view.h"
#include "ui/screen/screen_service.h"

namespace velmora {

// With a right margin of 0.05 safe area widths, the content starts at 1.05, just at the screen's
// edge.
ToLeftEffect::ToLeftEffect(float durationS, const IScreenService& screenService)
    : SlideEffect(durationS, 1 + screenService.RightSafeAreaAnchorWidth()) {}

ToRightEffect::ToRightEffect(float durationS, const IScreenService& screenService)
    : SlideEffect(durationS, -1 - screenService.RightSafeAreaAnchorWidth()) {}

engine::Task<> SlideEffect::OnActivatedAsync(bool, View view, engine::CancellationToken token) {
    return Slide(*view, _hiddenAnchorX, 0, std::move(token));
}

engine::Task<> SlideEffect::OnDeactivatingAsync(bool, View view, engine::CancellationToken token) {
    return Slide(*view, 0, _hiddenAnchorX, std::move(token));
}

engine::Task<> SlideEffect::Slide(IPopUpView& view, float fromX, float toX, engine::CancellationToken token) const {
    engine::RectTransform& content = view.ContentTransform();
    content.SetAnchorMin({fromX, 0});
    content.SetAnchorMax({fromX + 1, 1});
    // Both anchors cover the same distance in the same time, which keeps the width constant.
    return engine::WhenAll(engine::TweenAnchorMin(content, {toX, 0}, _durationS).PlayAsync(token),
                           engine::TweenAnchorMax(content, {toX + 1, 1}, _durationS).PlayAsync(token));
}

} // namespace velmora
