#pragma once

#include "engine/base/platform.h"

namespace velmora::engine {

/// The engine's life. While it exists, the engine's functions may be called on the thread that made it; only one
/// exists at a time. Destroying it raises `QuitEvent`, unloads the scenes (the last loaded first), frees the routines
/// that are left without resuming them, and resets all process-wide state.
class Runtime {
public:
    explicit Runtime(Platform platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

} // namespace velmora::engine
