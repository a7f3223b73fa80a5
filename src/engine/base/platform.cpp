/*
 * Gives access to the one shared `Platform` and the one shared `PlatformEvents` that `Global`
 * keeps.
 */
#include "engine/base/platform.h"

#include "engine/base/global.h"

namespace velmora::engine {

Platform& Host() {
    return Global<Platform>();
}

PlatformEvents& HostEvents() {
    return Global<PlatformEvents>();
}

} // namespace velmora::engine
