#pragma once

#include "files.h"

#include <span>

namespace velmora::demo {

/// Writes the PNG files `frames` as one picture in the format that the extension of `output` names: png, jpg, webp or
/// gif. Only a GIF takes more than one frame; it must get by with 256 opaque colours.
void Encode(std::span<const Path> frames, const Path& output);

} // namespace velmora::demo
