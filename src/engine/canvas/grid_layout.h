#pragma once

#include "engine/canvas/layout_group.h"

namespace velmora::engine {

/// Equal cells, row by row from the top left. It overwrites its children's anchors, size and scale.
///
/// Fields: those of `LayoutGroup` ("align" is [0, 1]), "cell" ([100, 100]), "spacing" (0; [x, y] or one number),
/// "columns" (0: as many as fit).
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0, 1}) {}

    Vector2 CellSize() const { return _cell; }
    void SetCellSize(Vector2 size) { ChangeLayout(_cell, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { ChangeLayout(_spacing, spacing); }
    int Columns() const { return _columns; }
    void SetColumns(int columns) { ChangeLayout(_columns, columns); }

    void Describe(Fields& f) override;

private:
    LayoutSize MeasureInnerWidth() override;
    LayoutSize MeasureInnerHeight(float innerWidth) override;
    void Arrange() override;

    int ColumnsIn(float innerWidth) const;
    int RowsIn(float innerWidth);
    /// Of that many cells in a line.
    float Length(int axis, int cells) const;

    Vector2 _cell{100}, _spacing{};
    int _columns = 0;
};

} // namespace velmora::engine
