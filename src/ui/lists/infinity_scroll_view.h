#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace velmora::engine {
class ScrollView;
}

namespace velmora {

/// The data behind an `InfinityScrollView`.
class InfinityScrollListAdapter : public virtual engine::Object {
public:
    engine::Event<int> ChangeListCountEvent;
    engine::Event<int> ItemChangedEvent;

    virtual int CurrentListCount() const = 0;
    virtual void SetItemInfo(engine::SceneObject& item, int index) = 0;
    /// Shows the list afresh, at that item.
    virtual void InitListData(int currentItemIndex);

    /// Refreshes the item's view, or jumps to the item if it has none.
    void ItemChanged(int index);
    void CountListChanged(int count) { ChangeListCountEvent.Raise(count); }
    void ClearList() { CountListChanged(0); }
};

/// A list of any length made of a fixed number of views, which move from one end to the other as it scrolls. A spacer
/// stands in for the items scrolled past. The content has a row or column layout; it, the scroll view and the item
/// template have their pivots at the list's start.
class InfinityScrollView final : public engine::Component {
public:
    /// The adapter stays its caller's.
    void SetupAdapter(InfinityScrollListAdapter& adapter);

    void Describe(engine::Fields& f) override;

private:
    void OnDestroy() override { RemoveHandlers(); }
    void RemoveHandlers();
    void CreateViews();
    void OnSetup(int count);
    void OnSetIndex(int index);
    void OnScroll();
    void SetUpViews(int selectedIndex);
    void SetFirstIndex(int index);
    void MeasureItems();

    int Axis() const { return _isVertical ? 1 : 0; }
    /// The `place`th view from the list's start.
    engine::RectTransform& View(int place) const { return _content->Child(place + 1).Owner().RectTransform(); }
    /// Whether that view has been scrolled past the list's start by the threshold or more.
    bool IsScrolledPast(int place) const;

    engine::Ref<engine::RectTransform> _content;
    bool _isVertical = true;
    int _itemGenerate = 10;
    engine::Ref<engine::SceneObject> _template;
    engine::Ref<engine::ScrollView> _scrollRect;
    float _threshold = 100;

    engine::Ref<InfinityScrollListAdapter> _adapter;
    engine::Ref<engine::RectTransform> _headerItem;
    int _adaptorItemsCount = 0, _scrollItemsCount = 0;
    /// The index of the first view's data, and so the number of items that the spacer stands in for.
    int _firstScrollItemIndex = 0;
    /// From one view to the next.
    float _itemSize = 0;
    bool _isNeedRecalc = true;
};

} // namespace velmora
