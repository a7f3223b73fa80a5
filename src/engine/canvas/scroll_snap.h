#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"

#include <optional>
#include <vector>

namespace velmora::engine {

class Button;
class ScrollView;

/// Makes the `ScrollView` of its object rest on whole pages: the active children of the content. It sizes the content
/// and places the pages itself, and disables any layout or fitter on the content. Horizontally page 0 is the first
/// child; vertically it is the last child, at the bottom.
///
/// Fields: "vertical" (false), "step" (the distance between pages, which keep their size; 0, the default, makes each
/// fill the viewport), "startingPage" (0), and the optional "next" and "previous" (buttons) and "pagination" (an object
/// whose active children are toggles, one for each page, of which the current page's is on).
class ScrollSnap final : public Component, public IDragHandler {
public:
    /// Whenever the current page changes, also during a drag, and in the first update after enabling.
    Event<int> PageChangedEvent;

    /// The pages in the order of the children; valid until the next call of anything here.
    const std::vector<Ref<engine::RectTransform>>& Pages();
    int PageCount() { return static_cast<int>(Pages().size()); }
    /// Makes the object the content's last child, unless it is a child already.
    void AddPage(SceneObject& page);
    /// Destroys the pages at once.
    void RemoveAllPages();

    /// The page that is nearest during a drag, and otherwise the one it rests on or glides to.
    int CurrentPage();
    /// The page shown whenever the control is enabled.
    void SetStartingPage(int page) { _startingPage = page; }
    /// Glides to the page, which is held to those that exist. A control that is not shown yet starts there.
    void GoToPage(int page);
    void NextPage() { GoToPage(CurrentPage() + 1); }
    void PreviousPage() { GoToPage(CurrentPage() - 1); }

    ScrollView& View() const;
    Ref<engine::Transform> Pagination() const { return _pagination; }

    void Describe(Fields& f) override;
    bool AcceptsDrag(Vector2) const override { return false; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    int Axis() const { return _vertical ? 1 : 0; }
    float Step() const;
    int NearestPage() const;
    /// Does nothing while the pages and the viewport are as they were.
    void PlacePages();
    void Announce();

    bool _vertical = false;
    float _step = 0;
    int _startingPage = 0;
    Ref<Button> _next, _previous;
    Ref<engine::Transform> _pagination;

    mutable Ref<ScrollView> _view;
    std::vector<Ref<engine::RectTransform>> _pages;
    /// The viewport's size for which the pages were placed; absent when they must be placed again.
    std::optional<Vector2> _placedFor;
    std::optional<int> _page, _announced;
    int _pageAtDragStart = 0;
};

} // namespace velmora::engine
