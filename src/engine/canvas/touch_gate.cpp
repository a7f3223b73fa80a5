/*
 * Holds just the component macro; the methods are inline in the header.
 */
#include "engine/canvas/touch_gate.h"

namespace velmora::engine {

VELMORA_COMPONENT(TouchGate);

} // namespace velmora::engine
