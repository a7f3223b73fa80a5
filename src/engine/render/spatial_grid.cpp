/*
 * Lists each renderer by its centre in a hashed cell of a depth slab, or in `_large` if it extends
 * too far. `Place` and `Remove` keep each entry's list pointer and index matched to its real
 * position, which makes removal quick. `Find` cuts the frustum at each slab, widens the cut by
 * `Reach` and collects the cells it covers. The results hold no renderer twice but come in no
 * drawing order.
 */
#include "engine/render/spatial_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::engine {
namespace {

constexpr float CellSize = 4;
/// How far a listed renderer may extend from its centre.
constexpr float Reach = 3;

// Floor, not truncation, keeps cells equally wide around zero: -0.5 falls in cell -1 and 0.5 in
// cell 0. The limit lets the differences between cells in `Find` fit an int.
int CellOf(float position) {
    constexpr int limit = 1 << 28;
    return std::clamp(TruncateToInt(std::floor(position / CellSize)), -limit, limit);
}

// Going through 32 unsigned bits keeps the sign of a negative y out of the half that holds x: (1,
// -1) gives 0x00000001FFFFFFFF.
uint64_t Key(int x, int y) {
    return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
}

/// The box around the part of the frustum that lies between two depths.
std::optional<Rect> CrossSection(const Frustum& frustum, float minZ, float maxZ) {
    Vector2 min(std::numeric_limits<float>::infinity()), max = -min;
    for (size_t corner = 0; corner < frustum.size(); ++corner) {
        // Starting only from corners without the axis's bit visits each of the twelve edges once.
        for (size_t axis : {1u, 2u, 4u}) {
            if (corner & axis)
                continue;
            const Vector3 from = frustum[corner], to = frustum[corner | axis];
            if (std::max(from.z, to.z) < minZ || std::min(from.z, to.z) > maxZ)
                continue;
            // An edge at a single depth has no one point where it crosses a bound, so both its
            // ends count.
            const bool level = from.z == to.z;
            for (float t : {level ? 0 : InverseLerp(from.z, to.z, minZ), level ? 1 : InverseLerp(from.z, to.z, maxZ)}) {
                const Vector2 point = Lerp(from, to, t);
                min = glm::min(min, point);
                max = glm::max(max, point);
            }
        }
    }
    // If no edge meets the depth range, the minimum is still infinite and there is no section.
    return min.x <= max.x ? std::optional(Rect::FromCorners(min, max)) : std::nullopt;
}

void Append(const std::vector<SpatialGrid::Entry*>& entries, std::vector<Renderer*>& found) {
    for (const SpatialGrid::Entry* entry : entries)
        found.push_back(entry->Owner);
}

} // namespace

void SpatialGrid::Place(Entry& entry, const Bounds& bounds) {
    const bool small = glm::all(glm::lessThanEqual(bounds.Extents, Vector3(Reach)));
    const std::array cell{CellOf(bounds.Center.x), CellOf(bounds.Center.y), CellOf(bounds.Center.z)};
    // An entry that would land in the same list stays put, so small movements cost no relisting.
    // For large ones the cell does not matter.
    if (small ? entry.List && entry.List != &_large && entry.Cell == cell : entry.List == &_large)
        return;

    Remove(entry);
    entry.Cell = cell;
    // The pointer stays good while other cells come and go, as neither map moves its elements on
    // insertion or rehashing.
    entry.List = small ? &_slabs[cell[2]][Key(cell[0], cell[1])] : &_large;
    entry.Index = entry.List->size();
    entry.List->push_back(&entry);
}

void SpatialGrid::Remove(Entry& entry) {
    std::vector<Entry*>* list = std::exchange(entry.List, nullptr);
    if (!list)
        return;
    (*list)[entry.Index] = list->back();
    // The last entry fills the gap, so it must learn its new index before the list shrinks.
    list->back()->Index = entry.Index;
    list->pop_back();

    // Empty cells are erased, and `Find` relies on that when it reads the front entry of a cell.
    if (list->empty() && list != &_large) {
        const auto slab = _slabs.find(entry.Cell[2]);
        slab->second.erase(Key(entry.Cell[0], entry.Cell[1]));
        if (slab->second.empty())
            _slabs.erase(slab);
    }
}

void SpatialGrid::Find(const Frustum& frustum, std::vector<Renderer*>& found) const {
    Append(_large, found);
    for (const auto& [depth, slab] : _slabs) {
        const float front = static_cast<float>(depth) * CellSize;
        // Slab 2 holds centres from z = 8 to 12, whose renderers may reach from 5 to 15.
        const auto view = CrossSection(frustum, front - Reach, front + CellSize + Reach);
        if (!view)
            continue;
        const Vector2Int min{CellOf(view->X - Reach), CellOf(view->Y - Reach)};
        const Vector2Int max{CellOf(view->Max().x + Reach), CellOf(view->Max().y + Reach)};

        // Takes the shorter way: a view over 100 by 100 cells in a slab with 50 listed ones walks
        // those 50 instead of making 10000 lookups.
        if (int64_t{max.x - min.x + 1} * (max.y - min.y + 1) > static_cast<int64_t>(slab.size())) {
            for (const auto& [key, entries] : slab) {
                const auto& cell = entries.front()->Cell;
                if (cell[0] >= min.x && cell[0] <= max.x && cell[1] >= min.y && cell[1] <= max.y)
                    Append(entries, found);
            }
            continue;
        }
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                if (const auto cell = slab.find(Key(x, y)); cell != slab.end())
                    Append(cell->second, found);
            }
        }
    }
}

void SpatialGrid::FindAll(std::vector<Renderer*>& found) const {
    Append(_large, found);
    for (const auto& [depth, slab] : _slabs) {
        for (const auto& [key, entries] : slab)
            Append(entries, found);
    }
}

} // namespace velmora::engine
