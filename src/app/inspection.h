#pragma once

#include "velmora/inspect.h"

#include <functional>

namespace velmora {

/// Visits the active objects that are drawn or take touches, depth first.
void InspectObjects(const std::function<void(const velmora_object&)>& visit);

velmora_stats CountResources();

} // namespace velmora
