/*
 * Draws by adding a blur of its pixel area, coloured by its own colour times the inherited tint.
 */
#include "engine/canvas/blur_image.h"

namespace velmora::engine {

VELMORA_COMPONENT(BlurImage);

void BlurImage::Draw(const Painter& painter) {
    painter.List.AddBlur(painter.ToPixels(painter.Area), Color() * painter.Tint);
}

} // namespace velmora::engine
