/*
 * Moves the scrollbar towards 0, the end with the newest line, while automatic scrolling is on.
 * Both switches go through the AutoScrollingEnabled event.
 */
#include "chat/scroll_view_controller.h"

#include "engine/async/frame_loop.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/scrollbar.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(ScrollViewController);

void ScrollViewController::Describe(engine::Fields& f) {
    f("_chatScrollbar", _chatScrollbar)("_scrollView", _scrollView);
}

void ScrollViewController::OnStart() {
    AutoScrollingEnabled.Add(this, &ScrollViewController::OnAutoScrollingEnabled);
}

void ScrollViewController::OnEnable() {
    AutoScrollingEnabled.Raise(true);
}

void ScrollViewController::OnUpdate() {
    const bool dragging = _scrollView && _scrollView->IsDragging();
    // Only the first frame of a drag switches it off, not each frame the drag lasts.
    if (dragging && !_wasDragging)
        AutoScrollingEnabled.Raise(false);
    _wasDragging = dragging;
    // At 0.1 and a frame of 0.02 seconds it moves to 0.04, then stops at 0 instead of
    // overshooting.
    if (_chatScrollbar && _isAutoScrollingEnabled && _chatScrollbar->Value() > 0)
        _chatScrollbar->SetValue(std::max(0.0f, _chatScrollbar->Value() - engine::Time::Delta() * ScrollSpeed));
}

} // namespace velmora
