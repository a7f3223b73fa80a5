#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

#include <any>
#include <map>
#include <vector>

namespace velmora {

class GOPool;

/// A cell of a `ScrollView_DataItemsManager`.
class IDataItemUI : public virtual engine::Object {
public:
    virtual engine::SceneObject& SceneObject() const = 0;
    engine::RectTransform& RectTransform() const { return SceneObject().RectTransform(); }
    virtual void SetData(const std::any& data) = 0;
    virtual void OnReturnToPool() = 0;
};

/// A grid of any length that has cells only for the rows in view. The content's pivot is its upper-left corner. A
/// change of the data shows in the next frame.
class ScrollView_DataItemsManager final : public engine::Component {
public:
    int DataCount() const { return static_cast<int>(_data.size()); }
    void SetData(std::vector<std::any> items);
    void AddData(std::any item);
    /// These two answer false for an index that no item has, so nothing can be inserted at the end.
    bool RemoveDataAt(int index);
    bool InsertDataAt(int index, std::any item);

    void SetItemsPool(GOPool& pool);
    /// Call it when the viewport's width has changed.
    void UpdateLayoutData();
    void RemoveAllItemUIs();
    /// The cell's centre in the content.
    engine::Vector3 GetPositionForItemUI(int index) const;

    void Describe(engine::Fields& f) override;

private:
    void OnUpdate() override;
    engine::Task<> LayOutAsync();
    void ShiftData();
    void AddItemUI(int index);
    void RemoveItemUI(IDataItemUI& item);
    engine::Vector2 ItemRoom() const { return {_cellWidth + _horizontalSpace, _cellHeight + _verticalSpace}; }

    engine::Ref<engine::RectTransform> _viewport, _content;
    engine::Ref<GOPool> _itemsPool;
    float _cellWidth = 100, _cellHeight = 100, _horizontalSpace = 0, _verticalSpace = 0;

    std::vector<std::any> _data;
    bool _isDataDirty = false, _isReadyToLayout = false, _arePositionsDirty = false;
    int _itemsPerRow = 1;
    /// By the index of their data.
    std::map<int, engine::Ref<IDataItemUI>> _displayedItemUIs;
};

} // namespace velmora
