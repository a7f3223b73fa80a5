/*
 * Lays children out in a row or a column, with one cell for each child. The steps build on each
 * other: gather the width wishes, distribute the width, gather the height wishes for those widths,
 * distribute the height, then place. Measuring a height therefore repeats the width steps, and
 * `Arrange` goes through the same chain with the real room, so the cells it places are fresh.
 */
#include "engine/canvas/linear_layout.h"

#include <algorithm>

namespace velmora::engine {
namespace {

bool SizesItself(const SceneObject& object, int axis) {
    for (const auto& component : std::span(object.Components()).subspan(1))
        if (auto* fitter = dynamic_cast<LayoutController*>(component.get());
            fitter && fitter->IsEnabled() && fitter->DrivesSize(axis))
            return true;
    return false;
}

/// The child's wish with nothing left open. `width` matters for the height only.
LayoutSize WishOf(const RectTransform& child, int axis, ChildSize rule, float width) {
    // A child that is stretched over the layout would otherwise grow with it.
    const float own = std::max(child.SizeDelta()[axis], 0.0f);
    if (rule == ChildSize::Own || SizesItself(child.Owner(), axis))
        return {own, own, 0};
    const LayoutSize wish = axis == 0 ? MeasureWidth(child.Owner()) : MeasureHeight(child.Owner(), width);
    // An authored share of 0 holds even under `Fill`; only a child without a share gets 1.
    const float flexible = wish.Flexible >= 0 ? wish.Flexible : rule == ChildSize::Fill ? 1 : 0;
    if (wish.Preferred < 0 && flexible == 0)
        return {own, own, 0};
    return {std::max(wish.Min, 0.0f), std::max(wish.Preferred, 0.0f), flexible};
}

} // namespace

VELMORA_COMPONENT(RowLayout);
VELMORA_COMPONENT(ColumnLayout);

void LinearLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("spacing", _spacing)("width", _width)("height", _height)("reverse", _reverse);
}

LayoutSize LinearLayout::MeasureInnerWidth() {
    _cells.clear();
    for (engine::RectTransform* child : CollectChildren())
        _cells.push_back({child});
    if (_reverse)
        std::reverse(_cells.begin(), _cells.end());
    return GatherWishes(0);
}

LayoutSize LinearLayout::MeasureInnerHeight(float innerWidth) {
    // Fills `Size.x` of the cells, which `GatherWishes` needs to ask for heights.
    Distribute(0, MeasureInnerWidth(), innerWidth);
    return GatherWishes(1);
}

void LinearLayout::Arrange() {
    const Vector2 room = InnerSize();
    Distribute(1, MeasureInnerHeight(room.x), room.y);
    for (const Cell& cell : _cells)
        Place(*cell.Child, cell.Corner, cell.Size);
}

LayoutSize LinearLayout::GatherWishes(int axis) {
    const bool along = axis == _axis;
    // Without cells, the unsigned `size() - 1` would wrap around to a huge number.
    const float gaps = along && !_cells.empty() ? _spacing * float(_cells.size() - 1) : 0;
    LayoutSize total{gaps, gaps, 0};
    for (Cell& cell : _cells) {
        cell.Wish = WishOf(*cell.Child, axis, axis == 0 ? _width : _height, cell.Size.x);
        total.Min = along ? total.Min + cell.Wish.Min : std::max(total.Min, cell.Wish.Min);
        total.Preferred =
            along ? total.Preferred + cell.Wish.Preferred : std::max(total.Preferred, cell.Wish.Preferred);
        total.Flexible += cell.Wish.Flexible;
    }
    return total;
}

void LinearLayout::Distribute(int axis, const LayoutSize& total, float room) {
    if (axis != _axis) {
        for (Cell& cell : _cells) {
            // In a room of 100, a child that prefers 40 gets 40, but 100 if it is flexible. A
            // larger minimum overflows the room.
            const float most = cell.Wish.Flexible > 0 ? room : std::min(room, cell.Wish.Preferred);
            cell.Size[axis] = std::max(cell.Wish.Min, most);
            cell.Corner[axis] = AlignedStart(axis, room - cell.Size[axis]);
        }
        return;
    }
    const float spare = std::max(room - total.Preferred, 0.0f);
    const float share = total.Flexible > 0 ? spare / total.Flexible : 0;
    // The slack keeps a rounding error from squeezing a text that just fits into a second line.
    const bool squeezed = room + 0.01f < total.Preferred;
    // Two children of Min 50 and Preferred 100 with a spacing of 20 total 120 and 220. A room of
    // 170 grants half, so each gets 75; the spacing is not squeezed.
    const float granted = InverseLerp(total.Min, total.Preferred, room);
    // Growing children leave nothing to align. If even the minimum does not fit, the start turns
    // negative: 20 too much, centred in a row, starts at -10.
    float position = AlignedStart(axis, share > 0 ? 0 : spare + std::min(room - total.Min, 0.0f));
    for (Cell& cell : _cells) {
        const LayoutSize& wish = cell.Wish;
        // With 80 to spare and shares of 1 and 3, a share is worth 20, so the children grow by 20
        // and 60.
        cell.Size[axis] = squeezed ? Lerp(wish.Min, wish.Preferred, granted) : wish.Preferred + wish.Flexible * share;
        cell.Corner[axis] = position;
        position += cell.Size[axis] + _spacing;
    }
}

} // namespace velmora::engine
