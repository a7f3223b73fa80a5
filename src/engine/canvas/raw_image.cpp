/*
 * Draws a part of a texture as one rectangle, in its own colour times the painter's tint.
 */
#include "engine/canvas/raw_image.h"

namespace velmora::engine {

VELMORA_COMPONENT(RawImage);

void RawImage::Describe(Fields& f) {
    Graphic::Describe(f);
    f("texture", _texture)("uv", _uv);
}

void RawImage::Draw(const Painter& painter) {
    painter.List.AddRect(_texture.get(), painter.ToPixels, painter.Area, _uv, Color() * painter.Tint);
}

} // namespace velmora::engine
