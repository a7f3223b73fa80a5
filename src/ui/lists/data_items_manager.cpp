/*
 * Shows a long list as a scrolling grid, with pooled cells only for the rows in view. A change of
 * the data stops `OnUpdate` until `LayOutAsync` has worked out the columns and the content's
 * height at the end of the frame. After that, `OnUpdate` returns the cells that left the view,
 * refreshes those that stay and adds the missing ones. Cells are kept by data index, so a change
 * that shifts indices must also mark the data dirty.
 */
#include "ui/lists/data_items_manager.h"

#include "engine/async/wait.h"
#include "ui/lists/go_pool.h"

#include <algorithm>
#include <cmath>

namespace velmora {

VELMORA_COMPONENT(ScrollView_DataItemsManager);

void ScrollView_DataItemsManager::Describe(engine::Fields& f) {
    f("_viewport", _viewport)("_content", _content)("_itemsPool", _itemsPool);
    f("_cellWidth", _cellWidth)("_cellHeight", _cellHeight);
    f("_horizontalSpace", _horizontalSpace)("_verticalSpace", _verticalSpace);
}

void ScrollView_DataItemsManager::SetData(std::vector<std::any> items) {
    // The old cells go back first, so the new items get freshly filled cells and no dirty flag is
    // needed.
    RemoveAllItemUIs();
    _data = std::move(items);
    UpdateLayoutData();
}

void ScrollView_DataItemsManager::AddData(std::any item) {
    _data.push_back(std::move(item));
    UpdateLayoutData();
}

bool ScrollView_DataItemsManager::RemoveDataAt(int index) {
    if (index < 0 || index >= DataCount())
        return false;
    _data.erase(_data.begin() + index);
    ShiftData();
    return true;
}

bool ScrollView_DataItemsManager::InsertDataAt(int index, std::any item) {
    if (index < 0 || index >= DataCount())
        return false;
    _data.insert(_data.begin() + index, std::move(item));
    ShiftData();
    return true;
}

void ScrollView_DataItemsManager::ShiftData() {
    // Items after the index have moved by one, so cells that stay must be given their data again.
    _isDataDirty = true;
    UpdateLayoutData();
}

void ScrollView_DataItemsManager::SetItemsPool(GOPool& pool) {
    // The cells must return to the pool they came from, before it is replaced.
    RemoveAllItemUIs();
    _itemsPool = pool;
}

void ScrollView_DataItemsManager::UpdateLayoutData() {
    _isReadyToLayout = false;
    LayOutAsync().Forget();
}

engine::Task<> ScrollView_DataItemsManager::LayOutAsync() {
    co_await engine::Yield(engine::Phase::EndOfFrame);
    _isReadyToLayout = _arePositionsDirty = true;
    // At least 1, since a viewport narrower than a cell would otherwise lead to a division by zero
    // below.
    _itemsPerRow = std::max(1, engine::TruncateToInt(_viewport->Size().x / ItemRoom().x));
    // Rounds up: with 3 per row, 6 items give 5 / 3 + 1 = 2 rows and 7 give 6 / 3 + 1 = 3.
    const int numberOfRows = _data.empty() ? 0 : (DataCount() - 1) / _itemsPerRow + 1;
    _content->SetSize({_content->Size().x, _verticalSpace + ItemRoom().y * static_cast<float>(numberOfRows)});
}

engine::Vector3 ScrollView_DataItemsManager::GetPositionForItemUI(int index) const {
    const engine::Vector2 cell(index % _itemsPerRow, index / _itemsPerRow);
    // Half a space is added so that the outer margin is a full space: a 100 wide cell with a space
    // of 10 has its first centre at 55 + 5 = 60, and its left edge at 10.
    const engine::Vector2 centre =
        ItemRoom() * (cell + 0.5f) + engine::Vector2(_horizontalSpace, _verticalSpace) / 2.0f;
    return {centre.x, -centre.y, 0};
}

void ScrollView_DataItemsManager::OnUpdate() {
    if (!_isReadyToLayout)
        return;
    // Held to the data, since the content can be pulled past its ends.
    const auto firstOfRow = [&](double row) {
        return std::clamp(engine::TruncateToInt(row * _itemsPerRow), 0, DataCount());
    };
    const float scrolled = _content->AnchoredPosition().y;
    // With rows 100 high, 3 per row, a scroll of 250 and a viewport of 300, rows 2 to 5 are in
    // view, so the indices run from 6 up to but not including 18.
    const int first = firstOfRow(std::floor(scrolled / ItemRoom().y));
    const int end = firstOfRow(std::ceil((scrolled + _viewport->Size().y) / ItemRoom().y));

    // This comes before the loop that reads `_data`, as a cell's index may lie past the end once
    // items were removed.
    std::erase_if(_displayedItemUIs, [&](const auto& shown) {
        const bool isOutOfView = shown.first < first || shown.first >= end;
        if (isOutOfView)
            RemoveItemUI(*shown.second);
        return isOutOfView;
    });
    for (const auto& [index, item] : _displayedItemUIs) {
        if (_arePositionsDirty)
            item->RectTransform().SetLocalPosition(GetPositionForItemUI(index));
        if (_isDataDirty)
            item->SetData(_data[index]);
    }
    _arePositionsDirty = _isDataDirty = false;
    // New cells are placed and filled by `AddItemUI`, so they do not depend on the flags just
    // cleared.
    for (int index = first; index < end; ++index)
        if (!_displayedItemUIs.contains(index))
            AddItemUI(index);
}

void ScrollView_DataItemsManager::AddItemUI(int index) {
    engine::SceneObject& object = _itemsPool->Get();
    object.Transform().SetParent(_content.Get(), false);
    IDataItemUI& item = object.RequireComponent<IDataItemUI>();
    item.RectTransform().SetLocalPosition(GetPositionForItemUI(index));
    item.SetData(_data[index]);
    _displayedItemUIs[index] = item;
}

void ScrollView_DataItemsManager::RemoveItemUI(IDataItemUI& item) {
    item.OnReturnToPool();
    _itemsPool->Return(item.SceneObject());
}

void ScrollView_DataItemsManager::RemoveAllItemUIs() {
    // The map is emptied before the cells are handed back, so it never holds a returned cell.
    for (const auto& [index, item] : std::exchange(_displayedItemUIs, {}))
        RemoveItemUI(*item);
}

} // namespace velmora
