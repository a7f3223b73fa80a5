/*
 * Turns a pointer click into `ClickEvent`, unless input is currently not accepted.
 */
#include "engine/canvas/button.h"

namespace velmora::engine {

VELMORA_COMPONENT(Button);

void Button::OnPointerClick(PointerEvent&) {
    if (AcceptsInput())
        ClickEvent.Raise();
}

} // namespace velmora::engine
