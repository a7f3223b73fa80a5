#pragma once

#include "engine/async/task.h"
#include "engine/files/file_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The operations of files.h, started on the main thread and done on a worker. They take effect in the order in which
// they were started, so a read sees an earlier write and the later of two writes wins.

namespace velmora::engine {

Task<std::vector<uint8_t>> ReadFileAsync(std::filesystem::path path);
Task<std::string> ReadTextFileAsync(std::filesystem::path path);
Task<> ReplaceFileAsync(std::filesystem::path path, std::vector<uint8_t> bytes);
/// `makeBytes` runs on the worker too, so that encoding neither holds up a frame nor loses the write its turn.
Task<> ReplaceFileAsync(std::filesystem::path path, std::function<std::vector<uint8_t>()> makeBytes);
Task<> DeleteFileAsync(std::filesystem::path path);

} // namespace velmora::engine
