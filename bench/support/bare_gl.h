#pragma once

#include "engine/base/math.h"
#include "engine/image/picture.h"

#include <span>
#include <vector>

namespace velmora::bench {

/// The yardstick: blended, textured quads drawn with the fewest OpenGL ES calls, and with no scene, culling or sorting.
/// Its objects belong to the current context and go with it.
class BareGl {
public:
    struct Quad {
        unsigned Texture = 0;
        /// In pixels from the lower-left corner.
        engine::Rect Area;
        engine::Rect Uv{0, 0, 1, 1};
    };

    BareGl(int width, int height);

    /// `picture` has straight alpha.
    unsigned AddTexture(engine::Picture picture);
    /// Clears to black and draws, with one call for each run of quads that share a texture.
    void Draw(std::span<const Quad> quads);

private:
    engine::Vector2 _size;
    unsigned _program = 0, _vertexArray = 0, _buffer = 0;
    std::vector<engine::Vector4> _vertices;
};

} // namespace velmora::bench
