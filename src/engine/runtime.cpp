/*
 * Sets up and tears down the engine's process-wide state, with `running` barring a second Runtime
 * in the meantime.
 */
#include "engine/runtime.h"

#include "engine/async/task_state.h"
#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/scene/world.h"

#include <atomic>

namespace velmora::engine {
namespace {

std::atomic<bool> running = false;

} // namespace

Runtime::Runtime(Platform platform) {
    // Refuses before anything is reset, so the Runtime that already exists keeps its globals.
    if (running.exchange(true))
        throw InvalidOperation("Only one module can exist at a time.");
    detail::DestroyGlobals();
    // The first global is destroyed last: the log stays open to the end.
    Host() = std::move(platform);
    Global<World>();
}

Runtime::~Runtime() {
    // Raised first, while the scenes are still loaded for its listeners.
    HostEvents().QuitEvent.RaiseGuarded();
    World& world = Global<World>();
    while (!world.Scenes.empty()) {
        world.Unload(std::string(world.Scenes.back()));
        world.FreeDestroyed();
    }
    world.Unload("");
    world.FreeDestroyed();
    TaskState::AbandonAll();
    detail::DestroyGlobals();
    // Cleared last, so that no new Runtime can start on globals still being destroyed.
    running = false;
}

} // namespace velmora::engine
