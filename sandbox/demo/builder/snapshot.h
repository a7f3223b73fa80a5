#pragma once

#include "room.h"

namespace velmora::demo {

/// Adds a picture of the room to the studio. It stands for the gallery until the module saves one of its own.
void AddSnapshot(const std::string& file, const Room& room, Studio& studio);

} // namespace velmora::demo
