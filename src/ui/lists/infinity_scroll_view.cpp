/*
 * Shows a long list with a few views by rebinding them to other data as the list scrolls. The
 * adapter's events drive it: a new count resets the views to the start, and a changed index
 * refreshes one view or rebuilds the whole window around that item. Scrolling moves one view at a
 * time from end to end, while the header grows or shrinks to hold the place of the items before
 * the window. The sibling order under the content is the order of the data, with the header first.
 */
#include "ui/lists/infinity_scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace velmora {

VELMORA_COMPONENT(InfinityScrollView);

void InfinityScrollListAdapter::InitListData(int currentItemIndex) {
    CountListChanged(CurrentListCount());
    ItemChanged(currentItemIndex);
}

void InfinityScrollListAdapter::ItemChanged(int index) {
    if (index >= 0)
        ItemChangedEvent.Raise(index);
}

void InfinityScrollView::Describe(engine::Fields& f) {
    f("_content", _content)("_isVertical", _isVertical)("_itemGenerate", _itemGenerate)("_template", _template);
    f("_scrollRect", _scrollRect)("_threshold", _threshold);
}

void InfinityScrollView::SetupAdapter(InfinityScrollListAdapter& adapter) {
    // Without this, a second call would subscribe twice, or leave the former adapter driving the
    // views.
    RemoveHandlers();
    _adapter = adapter;
    adapter.ChangeListCountEvent.Add(this, &InfinityScrollView::OnSetup);
    adapter.ItemChangedEvent.Add(this, &InfinityScrollView::OnSetIndex);
    _scrollRect->ValueChangedEvent.Add(this, &InfinityScrollView::OnScroll);
    // The views are made once and serve later adapters too.
    if (!_headerItem)
        CreateViews();
    OnSetup(adapter.CurrentListCount());
}

void InfinityScrollView::RemoveHandlers() {
    if (_scrollRect)
        _scrollRect->ValueChangedEvent.RemoveAll(this);
    if (const auto adapter = std::exchange(_adapter, nullptr)) {
        adapter->ChangeListCountEvent.RemoveAll(this);
        adapter->ItemChangedEvent.RemoveAll(this);
    }
}

void InfinityScrollView::CreateViews() {
    _headerItem = engine::SceneObject::CreateRect("Header", _content.Get()).RectTransform();
    _headerItem->SetPivot({0, 1});
    // View counts from the child after the header, so the header has to stay first.
    _headerItem->SetAsFirstSibling();
    for (int i = 0; i < _itemGenerate; ++i) {
        engine::SceneObject& view = _template->Clone(_content.Get());
        view.Transform().SetLocalScale(engine::Vector3(1));
        view.SetActive(false);
    }
}

void InfinityScrollView::OnSetup(int count) {
    _adaptorItemsCount = std::max(count, 0);
    _scrollItemsCount = std::min(_adaptorItemsCount, _itemGenerate);
    for (int place = 0; place < _itemGenerate; ++place)
        View(place).Owner().SetActive(place < _scrollItemsCount);
    // Set before the views are filled, so that the spacer of the former list is gone when they are
    // laid out.
    SetFirstIndex(0);
    if (_scrollItemsCount > 0)
        SetUpViews(0);
}

void InfinityScrollView::OnSetIndex(int index) {
    if (_scrollItemsCount == 0)
        return;
    const int place = index - _firstScrollItemIndex;
    if (place < 0 || place >= _scrollItemsCount)
        SetUpViews(index);
    else
        _adapter->SetItemInfo(View(place).Owner(), index);
}

void InfinityScrollView::SetUpViews(int selectedIndex) {
    // One item before the selected one is shown where possible. With 50 items and 10 views, index
    // 20 gives a window from 19 to 28, and index 49 is held to 40 to 49.
    const int first = std::clamp(selectedIndex - 1, 0, _adaptorItemsCount - _scrollItemsCount);
    for (int place = 0; place < _scrollItemsCount; ++place)
        _adapter->SetItemInfo(View(place).Owner(), first + place);
    // The first rebuild places the views so that their spacing can be measured; the second applies
    // the header size that follows from it.
    engine::RebuildLayoutNow(*_content);
    MeasureItems();
    SetFirstIndex(first);
    engine::RebuildLayoutNow(*_content);
    _scrollRect->StopMovement();

    if (const int place = selectedIndex - first; place < _scrollItemsCount) {
        // Scrolling stops where the content ends, so an item near the end may not reach the start
        // of the visible area.
        const float room = std::max(0.0f, _content->Size()[Axis()] - _scrollRect->RectTransform().Size()[Axis()]);
        const float distance = std::min(std::abs(View(place).LocalPosition()[Axis()]), room);
        engine::Vector2 position = _content->AnchoredPosition();
        position[Axis()] = _isVertical ? distance : -distance;
        _content->SetAnchoredPosition(position);
    }
    _isNeedRecalc = true;
}

void InfinityScrollView::OnScroll() {
    if (_scrollItemsCount == 0 || !_adapter)
        return;
    if (_isNeedRecalc)
        MeasureItems();
    const int first = _firstScrollItemIndex, last = _scrollItemsCount - 1;
    // Each scroll event moves at most one view. Going forward waits for the second view to pass
    // the threshold; that view then becomes the first and is already past it, so the move is not
    // undone at once.
    if (first > 0 && !IsScrolledPast(0)) {
        View(last).SetSiblingIndex(1);
        _adapter->SetItemInfo(View(0).Owner(), first - 1);
        SetFirstIndex(first - 1);
    } else if (first + _scrollItemsCount < _adaptorItemsCount && last > 0 && IsScrolledPast(1)) {
        View(0).SetSiblingIndex(last + 1);
        _adapter->SetItemInfo(View(last).Owner(), first + _scrollItemsCount);
        SetFirstIndex(first + 1);
    }
}

void InfinityScrollView::SetFirstIndex(int index) {
    _firstScrollItemIndex = index;
    engine::Vector2 size = _headerItem->SizeDelta();
    // With views 120 apart and a first index of 19, the header takes up 2280.
    size[Axis()] = _itemSize * static_cast<float>(index);
    _headerItem->SetSizeDelta(size);
}

void InfinityScrollView::MeasureItems() {
    // A single view has no neighbour to measure against, so the former size stays.
    if (_scrollItemsCount > 1)
        _itemSize = std::abs(View(1).AnchoredPosition()[Axis()] - View(0).AnchoredPosition()[Axis()]);
    _isNeedRecalc = false;
}

bool InfinityScrollView::IsScrolledPast(int place) const {
    // In the scroll view's own space, content scrolled forward moves up, or to the left in a row,
    // hence the sign.
    const engine::Vector3 position = _scrollRect->Transform().InverseTransformPoint(View(place).Position());
    return (_isVertical ? position.y : -position.x) >= _threshold;
}

} // namespace velmora
