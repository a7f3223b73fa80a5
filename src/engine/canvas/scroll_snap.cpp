/*
 * Turns a scroll view into pages that come to rest one at a time. `Pages` compares the content's
 * active children with the known list, and a difference or a new viewport size makes `PlacePages`
 * lay them out again. During a drag the current page follows the offset; after it, `OnUpdate`
 * glides the offset to that page. `Announce` tells the pagination dots and the listeners once per
 * change.
 */
#include "engine/canvas/scroll_snap.h"

#include "engine/async/frame_loop.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// Per second: how fast the content closes in on its page.
constexpr float GlideRate = 12;
/// In canvas units per second: a release this fast turns the page, however short the drag was.
constexpr float FlickSpeed = 300;

} // namespace

VELMORA_COMPONENT(ScrollSnap);

void ScrollSnap::Describe(Fields& f) {
    f("vertical", _vertical)("step", _step)("startingPage", _startingPage);
    f.Optional("next", _next).Optional("previous", _previous).Optional("pagination", _pagination);
}

ScrollView& ScrollSnap::View() const {
    if (!_view)
        _view = Owner().RequireComponent<ScrollView>();
    return *_view;
}

const std::vector<Ref<RectTransform>>& ScrollSnap::Pages() {
    size_t count = 0;
    for (engine::Transform* child : View().Content().Children()) {
        if (!child->AsRect() || !child->Owner().IsActiveSelf())
            continue;
        // From the first difference on, the list is rebuilt. If B leaves A, B, C, then C is found
        // in B's place, the list is cut to A, and C is appended.
        if (count == _pages.size() || _pages[count].Get() != child) {
            _pages.resize(count);
            _pages.emplace_back(child->AsRect());
            _placedFor.reset();
        }
        ++count;
    }
    if (count < _pages.size()) {
        _pages.resize(count);
        _placedFor.reset();
    }
    return _pages;
}

void ScrollSnap::AddPage(SceneObject& page) {
    page.Transform().SetParent(&View().Content(), false);
}

void ScrollSnap::RemoveAllPages() {
    // Goes through a copy, as destroying pages changes the children that the list mirrors.
    for (const Ref<engine::RectTransform>& page : std::vector(Pages()))
        if (page)
            page->Owner().DestroyImmediate();
    _page.reset();
    _announced.reset();
}

int ScrollSnap::CurrentPage() {
    // Clamped on each call, since pages may have gone since `_page` was set. Without pages it is
    // 0.
    return std::clamp(_page.value_or(_startingPage), 0, std::max(PageCount() - 1, 0));
}

void ScrollSnap::GoToPage(int page) {
    _page = page;
    // Stores the clamped number: 9 becomes 3 when there are four pages.
    _page = CurrentPage();
    // Before the first announcement this is left to `OnUpdate`, which runs once the pages are
    // placed.
    if (_announced)
        Announce();
}

void ScrollSnap::OnBeginDrag(PointerEvent&) {
    _pageAtDragStart = CurrentPage();
}

void ScrollSnap::OnEndDrag(PointerEvent&) {
    int page = NearestPage();
    const float speed = View().Velocity()[Axis()];
    // A flick counts only if the drag itself has not reached another page, so a long, fast drag
    // does not skip one. The speed has to be read before `StopMovement`.
    if (page == _pageAtDragStart && std::abs(speed) > FlickSpeed)
        page += speed < 0 ? 1 : -1;
    View().StopMovement();
    GoToPage(page);
}

void ScrollSnap::OnCreate() {
    View().SetAxes(!_vertical, _vertical);
    if (_next)
        _next->ClickEvent.Add(this, &ScrollSnap::NextPage);
    if (_previous)
        _previous->ClickEvent.Add(this, &ScrollSnap::PreviousPage);
}

// Pages that arrive after the update are still placed before they are first drawn.
void ScrollSnap::OnEnable() {
    PhaseEvent(Phase::Layout).Add(this, &ScrollSnap::PlacePages);
}

void ScrollSnap::OnDisable() {
    PhaseEvent(Phase::Layout).Remove(this, &ScrollSnap::PlacePages);
    // Enabling it again thus begins at the starting page.
    _page.reset();
    _announced.reset();
    _placedFor.reset();
}

void ScrollSnap::OnUpdate() {
    ScrollView& view = View();
    // Also refreshes `_pages`, which is read directly below.
    PlacePages();
    if (_pages.empty())
        return;
    if (view.IsDragging()) {
        _page = NearestPage();
    } else if (const float target = CurrentPage() * Step(), way = view.Offset()[Axis()] - target;
               std::abs(way) > 0.05f) {
        // The decay does not depend on the frame rate. At 60 frames per second about 82% of the
        // way is left after each frame, and the last half unit is jumped.
        const float left = way * std::exp(-GlideRate * Time::UnscaledDelta());
        view.SetOffset(Axis(), std::abs(left) < 0.5f ? target : target + left);
    }
    Announce();
}

float ScrollSnap::Step() const {
    return _step > 0 ? _step : std::max(View().Viewport().Size()[Axis()], 1.0f);
}

int ScrollSnap::NearestPage() const {
    // With a step of 400, an offset of 650 gives page 2. Past the ends the result is out of range
    // until `CurrentPage` clamps it.
    return TruncateToInt(std::round(View().Offset()[Axis()] / Step()));
}

void ScrollSnap::PlacePages() {
    if (Pages().empty() || _placedFor == View().Viewport().Size())
        return;
    engine::RectTransform& content = View().Content();
    for (const auto& component : content.Owner().Components())
        if (dynamic_cast<LayoutController*>(component.get()))
            component->SetEnabled(false);

    const Vector2 viewport = View().Viewport().Size(), corner(0);
    const int count = static_cast<int>(_pages.size());
    Vector2 step(0);
    step[Axis()] = Step();
    // A viewport of 400 and a step of 300 make three pages 1000 wide, with centres at 200, 500 and
    // 800.
    content.SetLayout(corner, corner, corner, corner, viewport + step * float(count - 1));
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& page = *_pages[i];
        // A page that was stretched over the content has no size of its own to keep.
        const Vector2 stretch = page.AnchorMax() - page.AnchorMin();
        const Vector2 size = _step > 0 ? page.SizeDelta() + stretch * viewport : viewport;
        // Positions count upward from the lower left, so a vertical list places its first page
        // last to have it on top.
        const Vector2 centre = viewport / 2.0f + step * float(_vertical ? count - 1 - i : i);
        // Moves from the centre to the pivot: a page 300 wide with its pivot at the left edge is
        // positioned 150 left of its centre.
        page.SetLayout(corner, corner, page.Pivot(), centre + size * (page.Pivot() - 0.5f), size);
    }
    // Jumps without a glide, since the old offset means nothing in the new arrangement.
    View().SetOffset(Axis(), CurrentPage() * Step());
    _placedFor = viewport;
    // Makes the next `Announce` go through even if the page number is the same, as the dots or
    // pages may be new.
    _announced.reset();
}

void ScrollSnap::Announce() {
    const int page = CurrentPage();
    // `_announced` is set before anyone is told, so a listener that calls `GoToPage` with this
    // same page does not start a loop.
    if (std::exchange(_announced, page) == page)
        return;
    if (_pagination) {
        int index = 0;
        for (const engine::Transform* dot : std::vector(_pagination->Children()))
            if (const auto toggle = dot->Owner().GetComponent<Toggle>(); toggle && dot->Owner().IsActiveSelf())
                toggle->SetOn(index++ == page);
    }
    PageChangedEvent.Raise(page);
}

} // namespace velmora::engine
