#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/projection.h"
#include "engine/render/screen_renderer.h"
#include "engine/render/spatial_grid.h"
#include "engine/scene/layers.h"

#include <vector>

namespace velmora::engine {

/// All renderers that are active and enabled, and what a camera sees of them.
class SpriteStage {
public:
    uint64_t NextAge() { return _nextAge++; }
    /// Adds the renderer if it is new. However often it moves, it is indexed once, before the next search.
    void NoteMoved(Renderer& renderer);
    void Remove(Renderer& renderer);

    void Draw(const Projection& projection, LayerMask layers, DrawList& list);
    std::vector<DrawnSprite> List(const Projection& projection, LayerMask layers, Vector2 targetSize);

private:
    struct Seen {
        const Renderer* Source;
        Affine ToPixels;
        /// The sorting layer and order, then the age.
        std::pair<int64_t, uint64_t> Rank;
    };

    void IndexMoved();
    /// Fills `_seen`, back to front, with those of `_found` that the camera has on its layers and within its depths.
    void Project(const Projection& projection, LayerMask layers, Vector2 targetSize, bool onTargetOnly);

    SpatialGrid _grid;
    std::vector<Renderer*> _moved, _found;
    std::vector<Seen> _seen;
    uint64_t _nextAge = 0;
};

} // namespace velmora::engine
