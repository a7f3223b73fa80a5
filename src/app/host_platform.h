#pragma once

#include "engine/base/platform.h"
#include "velmora/gallery.h"

// What the host passes in, checked and put in the engine's terms. A fault throws std::invalid_argument.

namespace velmora {

engine::Platform ToPlatform(const velmora_config& config);
engine::Screen ToScreen(const velmora_screen& screen);

/// Throws std::invalid_argument with `fault` unless the condition holds.
void RequireArgument(bool condition, const char* fault);

} // namespace velmora
