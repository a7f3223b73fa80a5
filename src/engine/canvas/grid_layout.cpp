/*
 * Places children in equal cells and reports the size that the grid needs. Unless the columns are
 * fixed they follow from the width, and the rows follow from the columns, so a height can only be
 * measured for a given width.
 */
#include "engine/canvas/grid_layout.h"

namespace velmora::engine {

VELMORA_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("cell", _cell)("spacing", _spacing)("columns", _columns);
}

LayoutSize GridLayout::MeasureInnerWidth() {
    const int count = static_cast<int>(CollectChildren().size());
    // The minimum is the fixed number of columns, or one. Without a fixed number, the preferred
    // width has all children in a single row.
    return {Length(0, std::max(_columns, 1)), Length(0, _columns > 0 ? _columns : count)};
}

LayoutSize GridLayout::MeasureInnerHeight(float innerWidth) {
    const float height = Length(1, RowsIn(innerWidth));
    return {height, height};
}

void GridLayout::Arrange() {
    const Vector2 room = InnerSize();
    const int columns = ColumnsIn(room.x), rows = RowsIn(room.x);
    const Vector2 start(AlignedStart(0, room.x - Length(0, columns)), AlignedStart(1, room.y - Length(1, rows)));
    int index = 0;
    for (engine::RectTransform* child : CollectChildren()) {
        child->SetLocalScale(Vector3(1));
        Place(*child, start + Vector2(index % columns, index / columns) * (_cell + _spacing), _cell);
        ++index;
    }
}

int GridLayout::ColumnsIn(float innerWidth) const {
    if (_columns > 0)
        return _columns;
    // The slack lets cells that were sized to fill the width fit in spite of rounding.
    return std::max(TruncateToInt((innerWidth + _spacing.x + 0.01f) / std::max(_cell.x + _spacing.x, 1.0f)), 1);
}

int GridLayout::RowsIn(float innerWidth) {
    const int count = static_cast<int>(CollectChildren().size());
    // Rounds up: 7 children in 3 columns need (7 - 1) / 3 + 1 = 3 rows.
    return count == 0 ? 0 : (count - 1) / ColumnsIn(innerWidth) + 1;
}

float GridLayout::Length(int axis, int cells) const {
    // Spacing lies only between cells, so the last one is taken off: 3 cells of 100 with spacing
    // 10 take 320.
    return cells == 0 ? 0 : float(cells) * (_cell[axis] + _spacing[axis]) - _spacing[axis];
}

} // namespace velmora::engine
