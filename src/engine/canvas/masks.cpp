/*
 * Makes both masks known as components; their code is in the header.
 */
#include "engine/canvas/masks.h"

namespace velmora::engine {

VELMORA_COMPONENT(RectMask);
VELMORA_COMPONENT(ImageMask);

} // namespace velmora::engine
