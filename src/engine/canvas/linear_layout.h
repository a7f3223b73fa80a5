#pragma once

#include "engine/canvas/layout_group.h"

namespace velmora::engine {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    /// As their text, layout or `LayoutElement` wishes. A child without a wish, such as an image, keeps its size.
    Preferred,
    /// They grow to use all the room, except for those whose flexible share is 0.
    Fill,
    /// They keep their sizes.
    Own,
};

/// Fields: those of `LayoutGroup`, "spacing" (0), "width" and "height" (each a `ChildSize`), "reverse" (false).
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { ChangeLayout(_spacing, spacing); }

    void Describe(Fields& f) override;

protected:
    LinearLayout(int axis, Vector2 align, ChildSize width) : LayoutGroup(align), _axis(axis), _width(width) {}

private:
    struct Cell {
        engine::RectTransform* Child = nullptr;
        LayoutSize Wish;
        Vector2 Corner{}, Size{};
    };

    LayoutSize MeasureInnerWidth() override;
    LayoutSize MeasureInnerHeight(float innerWidth) override;
    void Arrange() override;

    LayoutSize GatherWishes(int axis);
    void Distribute(int axis, const LayoutSize& total, float room);

    int _axis;
    ChildSize _width, _height = ChildSize::Preferred;
    float _spacing = 0;
    bool _reverse = false;
    std::vector<Cell> _cells;
};

/// Left to right. By default "align" is [0, 0.5], and "width" and "height" are "Preferred".
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0, {0, 0.5f}, ChildSize::Preferred) {}
};

/// Top to bottom. By default "align" is [0, 1], "width" is "Fill" and "height" "Preferred".
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1, {0, 1}, ChildSize::Fill) {}
};

} // namespace velmora::engine
