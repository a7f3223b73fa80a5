/*
 * Walks the batches from front to back while tracking the pixels that nothing opaque covers yet,
 * as rectangles that do not overlap. A batch becomes scissored steps, cut to the box around those
 * pixels, and the large upright quads of an unblended step are then taken out of them. The steps
 * are reversed at the end, since drawing goes from back to front. Doubtful cases must leave too
 * much uncovered: that only costs shading, while too little would lose visible pixels.
 */
#include "engine/render/draw_plan.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <array>

namespace velmora::engine {
namespace {

/// Smaller rectangles than this share of the target hide too little to be worth tracking.
constexpr float LeastCoveringShare = 1.0f / 64;
constexpr size_t MaxUncoveredRects = 32;

PixelRect FromEdges(int left, int bottom, int right, int top) {
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

int Right(PixelRect rect) {
    return rect.X + rect.Width;
}

int Top(PixelRect rect) {
    return rect.Y + rect.Height;
}

bool IsEmpty(PixelRect rect) {
    return rect.Width == 0 || rect.Height == 0;
}

PixelRect Intersection(PixelRect a, PixelRect b) {
    return FromEdges(std::max(a.X, b.X), std::max(a.Y, b.Y), std::min(Right(a), Right(b)), std::min(Top(a), Top(b)));
}

PixelRect BoxAround(PixelRect a, PixelRect b) {
    return FromEdges(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(Right(a), Right(b)), std::max(Top(a), Top(b)));
}

/// The rectangles, some of them empty, that remain of `whole` without `hole`.
std::array<PixelRect, 4> Around(PixelRect whole, PixelRect hole) {
    hole = Intersection(whole, hole);
    if (IsEmpty(hole))
        return {whole};
    // Full-width strips below and above, then what is left beside the hole, so no pixel is in two
    // of them. A 4 x 5 hole at (2, 3) in a 10 x 10 square leaves 30 + 20 + 10 + 20 = 80 pixels.
    return {FromEdges(whole.X, whole.Y, Right(whole), hole.Y), FromEdges(whole.X, Top(hole), Right(whole), Top(whole)),
            FromEdges(whole.X, hole.Y, hole.X, Top(hole)), FromEdges(Right(hole), hole.Y, Right(whole), Top(hole))};
}

/// The pixels that a quad is sure to fill: none unless it is an upright rectangle.
PixelRect FilledBy(std::span<const DrawList::PackedVertex> quad, Vector2 targetSize) {
    const Vector2 a = quad[0].Position, c = quad[2].Position;
    if (quad[1].Position != Vector2{c.x, a.y} || quad[3].Position != Vector2{a.x, c.y})
        return {};
    // A pixel is filled when its centre is inside; the margin allows for the rasteriser's rounding.
    constexpr float margin = 1.0f / 16;
    // A left edge at 10.0 gives ceil(9.5625) = 10, but one at 10.5 runs through the centre of
    // pixel 10 and gives 11. Clamping the upper corner to at least `min` makes a very thin quad
    // empty instead of negative.
    const Vector2 min = glm::clamp(glm::ceil(glm::min(a, c) - 0.5f + margin), Vector2(0), targetSize);
    const Vector2 max = glm::clamp(glm::floor(glm::max(a, c) + 0.5f - margin), min, targetSize);
    return ToPixelRect(Rect::FromCorners(min, max));
}

} // namespace

PixelRect ToPixelRect(const Rect& wholePixels) {
    return {static_cast<int>(wholePixels.X), static_cast<int>(wholePixels.Y), static_cast<int>(wholePixels.Width),
            static_cast<int>(wholePixels.Height)};
}

std::span<const DrawPlan::Step> DrawPlan::Make(const DrawList& list, size_t batchCount) {
    _steps.clear();
    _uncoveredBox = {0, 0, list.TargetSize().x, list.TargetSize().y};
    _uncovered.assign(1, _uncoveredBox);

    for (size_t index = batchCount; index-- > 0 && !_uncovered.empty();) {
        const DrawList::State& state = list.Batches()[index].State;
        if (state.ShapeOfMask >= 0 || (state.Texture && state.Texture->IsDestroyed()))
            continue;
        const PixelRect scissor = ToPixelRect(state.Scissor);
        if (state.Test == MaskTest::None) {
            AddStep(list, index, scissor, false);
            continue;
        }
        const PixelRect mask = ToPixelRect(list.Masks()[state.Mask].Bounds);
        AddStep(list, index, Intersection(scissor, mask), true);
        // Outside the mask's box the shapes show in full, so these areas need no mask. They do not
        // overlap the masked step, or translucent shapes would be blended twice.
        if (state.Test == MaskTest::Outside) {
            for (PixelRect area : Around(scissor, mask))
                AddStep(list, index, area, false);
        }
    }
    std::reverse(_steps.begin(), _steps.end());
    return _steps;
}

void DrawPlan::AddStep(const DrawList& list, size_t index, PixelRect area, bool masked) {
    // Cut only to the box, so a step may still include hidden pixels; the steps on top paint over
    // them.
    area = Intersection(area, _uncoveredBox);
    if (IsEmpty(area))
        return;
    const DrawList::Batch& batch = list.Batches()[index];
    const bool blended = masked || batch.Translucent || batch.State.CornerRadius > 0 ||
                         (batch.State.Texture && !batch.State.Texture->IsOpaque());
    _steps.push_back({index, area, masked, blended});
    if (blended)
        return;

    const Vector2 targetSize = list.TargetSize();
    for (uint32_t first = batch.First; first < batch.First + batch.Count; first += 4) {
        const PixelRect filled = FilledBy(list.Vertices().subspan(first, 4), targetSize);
        if (static_cast<float>(filled.Width * filled.Height) >= targetSize.x * targetSize.y * LeastCoveringShare)
            Cover(Intersection(filled, area));
    }
}

void DrawPlan::Cover(PixelRect area) {
    _scratch.clear();
    for (PixelRect uncovered : _uncovered) {
        for (PixelRect rest : Around(uncovered, area)) {
            if (!IsEmpty(rest))
                _scratch.push_back(rest);
        }
    }
    // Giving up keeps the earlier list, which is too large but never too small, and bounds the
    // work of later calls.
    if (_scratch.size() > MaxUncoveredRects)
        return;
    _uncovered.swap(_scratch);
    // Starts from a real rectangle, because `BoxAround` would stretch to the corner of an empty
    // one.
    _uncoveredBox = _uncovered.empty() ? PixelRect{} : _uncovered.front();
    for (PixelRect uncovered : _uncovered)
        _uncoveredBox = BoxAround(_uncoveredBox, uncovered);
}

} // namespace velmora::engine
