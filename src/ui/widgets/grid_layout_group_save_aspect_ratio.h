#pragma once

#include "engine/canvas/grid_layout.h"

#include <optional>

namespace velmora {

/// A grid whose cells can be made to fill the parent's width and keep their shape. Its padding is not subtracted.
class GridLayoutGroupSaveAspectRatio final : public engine::GridLayout {
public:
    /// In the shape of the authored cell. Both throw without a parent that is a rect.
    void SetCellSize(int columnCount);
    void SetCellSize(engine::Vector2 cellSize, int columnCount);

private:
    /// Noted before it is first changed, which may be before the grid has ever been active.
    std::optional<engine::Vector2> _authoredCell;
};

} // namespace velmora
