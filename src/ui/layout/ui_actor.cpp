#include "ui/layout/ui_actor.h"

namespace velmora {

VELMORA_COMPONENT(UIActor);

} // namespace velmora
