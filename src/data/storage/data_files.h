#pragma once

#include "engine/async/task.h"
#include "engine/image/codecs.h"
#include "engine/render/texture.h"

#include <string>
#include <string_view>

/// Files in the host's data folder.
namespace velmora::DataFiles {

/// Ids come from the host and the backend. One with a separator or a NUL, or too long for a name, reaches no path.
bool IsSafeId(std::string_view id);
/// The file `prefix` + `id` + `ending`. Throws `std::invalid_argument` for an id that is not safe.
std::string PathFor(std::string_view prefix, std::string_view id, std::string_view ending);

/// Writes the pixels that the texture has at the call, encoding them on a worker. Of two writes to one file the later
/// wins. The folder must exist.
engine::Task<> WritePng(std::string path, engine::TexturePtr texture, engine::PngFormat format);
/// Decodes on a worker.
engine::Task<engine::TexturePtr> ReadPicture(std::string path);

} // namespace velmora::DataFiles
