#pragma once

#include "engine/image/picture.h"
#include "engine/render/draw_list.h"

#include <span>
#include <vector>

namespace velmora::engine {

PixelRect ToPixelRect(const Rect& wholePixels);

/// Decides where each batch of a list has to be drawn, so that few pixels are shaded: nothing is drawn under large
/// opaque rectangles, and only the part of a batch that a mask can reach pays for the mask.
class DrawPlan {
public:
    struct Step {
        size_t Batch;
        PixelRect Scissor;
        bool Masked, Blended;
    };

    /// Plans the first `batchCount` batches, without the shapes of masks. The steps are in drawing order and valid
    /// until the next call.
    std::span<const Step> Make(const DrawList& list, size_t batchCount);

private:
    void AddStep(const DrawList& list, size_t index, PixelRect area, bool masked);
    void Cover(PixelRect area);

    std::vector<Step> _steps;
    /// What the batches planned so far, which lie on top, leave visible; and the box around it.
    std::vector<PixelRect> _uncovered, _scratch;
    PixelRect _uncoveredBox;
};

} // namespace velmora::engine
