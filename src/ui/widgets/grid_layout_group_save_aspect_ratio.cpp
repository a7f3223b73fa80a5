/*
 * Sizes the cells so that the given number of columns and the gaps between them fill the parent's
 * width.
 */
#include "ui/widgets/grid_layout_group_save_aspect_ratio.h"

#include "engine/base/errors.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace velmora {

VELMORA_COMPONENT(GridLayoutGroupSaveAspectRatio);

void GridLayoutGroupSaveAspectRatio::SetCellSize(int columnCount) {
    SetCellSize(_authoredCell.value_or(CellSize()), columnCount);
}

void GridLayoutGroupSaveAspectRatio::SetCellSize(engine::Vector2 cellSize, int columnCount) {
    const engine::RectTransform* parent = Transform().Parent() ? Transform().Parent()->AsRect() : nullptr;
    if (!parent || columnCount <= 0 || cellSize.x <= 0 || cellSize.y <= 0)
        throw engine::InvalidOperation(Owner().Path() + " needs a parent rect, a column and a cell with a size.");
    // Has to precede the call below, after which `CellSize()` would give the fitted size.
    if (!_authoredCell)
        _authoredCell = CellSize();
    const auto columns = static_cast<float>(columnCount);
    // With a parent 320 wide, a spacing of 10 and 3 columns, this is (320 - 20) / 3 = 100; a 50 by
    // 25 cell then becomes 100 by 50.
    const float width = (parent->Size().x - Spacing().x * (columns - 1)) / columns;
    GridLayout::SetCellSize({width, width / (cellSize.x / cellSize.y)});
}

} // namespace velmora
