#pragma once

#include "engine/render/overlay.h"
#include "support/bare_gl.h"

#include <map>
#include <vector>

namespace velmora::engine {
class Texture;
}

namespace velmora::bench {

/// Lies on top of every other overlay of the screen and keeps the quads of each picture drawn, as bare quads: each
/// shape's box and texture box, of a texture of the same size. Masks' own shapes and blurs are left out; tints,
/// clips and materials are ignored. It adds and removes itself.
class QuadRecorder final : public engine::IOverlay {
public:
    struct Quad {
        /// Null for plain white. Valid only until the next frame.
        const engine::Texture* Texture = nullptr;
        engine::Rect Area, Uv;
    };

    QuadRecorder();
    ~QuadRecorder();
    QuadRecorder(const QuadRecorder&) = delete;
    QuadRecorder& operator=(const QuadRecorder&) = delete;

    /// Of the last picture drawn.
    const std::vector<Quad>& Quads() const { return _quads; }
    /// The last picture's quads for `bare`, which gets a texture of the same size for each texture not met before.
    /// The textures must still live.
    std::span<const BareGl::Quad> ForBareGl(BareGl& bare);

    int OverlayOrder() const override;
    void DrawOverlay(const engine::RenderView& view, engine::DrawList& list) override;

private:
    std::vector<Quad> _quads;
    std::map<const engine::Texture*, unsigned> _bareTextures;
    std::vector<BareGl::Quad> _bareQuads;
};

} // namespace velmora::bench
