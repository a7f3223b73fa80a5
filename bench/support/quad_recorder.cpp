/*
 * Copies the quads out of the finished draw list of a screen picture and turns them into input for
 * a bare GL renderer. DrawOverlay refills the list with each picture, and ForBareGl translates the
 * latest one, keeping its texture handles from call to call.
 */
#include "support/quad_recorder.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <climits>

namespace velmora::bench {

using namespace engine;

QuadRecorder::QuadRecorder() {
    AddOverlay(*this);
}

QuadRecorder::~QuadRecorder() {
    RemoveOverlay(*this);
}

int QuadRecorder::OverlayOrder() const {
    // The highest order puts this overlay last, when the others have already added their batches.
    return INT_MAX;
}

void QuadRecorder::DrawOverlay(const RenderView& view, DrawList& list) {
    // A view with a camera is passed over before the clear, so it leaves the recorded quads alone.
    if (view.Camera)
        return;
    _quads.clear();
    const auto vertices = list.Vertices();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.State.ShapeOfMask >= 0 || batch.State.Blur)
            continue;
        // Four vertices make one quad: First 8 and Count 8 give quads at 8 and 12. A remainder of
        // fewer than four is dropped.
        for (uint32_t first = batch.First; first + 4 <= batch.First + batch.Count; first += 4) {
            Vector2 low = vertices[first].Position, high = low, lowUv = vertices[first].Uv, highUv = lowUv;
            // The extremes give an upright box whatever the corner order, so a rotated quad
            // becomes its bounding box and a mirrored texture box loses its mirroring.
            for (uint32_t i = first + 1; i < first + 4; ++i) {
                low = glm::min(low, vertices[i].Position);
                high = glm::max(high, vertices[i].Position);
                lowUv = glm::min(lowUv, vertices[i].Uv);
                highUv = glm::max(highUv, vertices[i].Uv);
            }
            _quads.push_back({batch.State.Texture, Rect::FromCorners(low, high), Rect::FromCorners(lowUv, highUv)});
        }
    }
}

std::span<const BareGl::Quad> QuadRecorder::ForBareGl(BareGl& bare) {
    _bareQuads.clear();
    for (const Quad& quad : _quads) {
        // Null is a key like any other, so all plain white quads share one 1 by 1 texture.
        auto [texture, isNew] = _bareTextures.try_emplace(quad.Texture);
        if (isNew) {
            const Vector2Int size = quad.Texture ? quad.Texture->Size() : Vector2Int{1, 1};
            texture->second = bare.AddTexture(Picture(size.x, size.y, {200, 190, 180, 255}));
        }
        _bareQuads.push_back({texture->second, quad.Area, quad.Uv});
    }
    // The span points into _bareQuads, so the next call overwrites what it shows.
    return _bareQuads;
}

} // namespace velmora::bench
