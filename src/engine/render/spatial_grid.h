#pragma once

#include "engine/base/math.h"
#include "engine/render/projection.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace velmora::engine {

class Renderer;

/// Finds the renderers that a camera may see at a cost that does not grow with those it cannot.
///
/// Space is cut into slabs along z, and each slab into square cells. A renderer is listed in the one cell that holds
/// its centre, and a search reaches a little further than the view. The few that are too large for that are always
/// found.
class SpatialGrid {
public:
    /// Where a renderer is listed. Its renderer keeps it, at a fixed address.
    struct Entry {
        Renderer* Owner = nullptr;
        std::vector<Entry*>* List = nullptr;
        size_t Index = 0;
        std::array<int, 3> Cell{};
    };

    /// Lists the entry, or moves it.
    void Place(Entry& entry, const Bounds& bounds);
    void Remove(Entry& entry);

    /// Appends every renderer that reaches into the frustum, and some that lie near it.
    void Find(const Frustum& frustum, std::vector<Renderer*>& found) const;
    void FindAll(std::vector<Renderer*>& found) const;

private:
    using Slab = std::unordered_map<uint64_t, std::vector<Entry*>>;

    std::map<int, Slab> _slabs;
    std::vector<Entry*> _large;
};

} // namespace velmora::engine
