#pragma once

#include "engine/files/file_error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole files, synchronously and from any thread; async_files.h has the forms that do not hold up a frame.
// Every failure is a FileError.

namespace velmora::engine {

/// Whether there is a regular file at `path`. Never throws.
bool FileExists(const std::filesystem::path& path);

std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

/// Creates or replaces the file so that it is never seen half written (see FileReplacement). The folder must exist.
void ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// A file that is not there is no error.
void DeleteFile(const std::filesystem::path& path);

/// Creates the folder and its parents, as far as they are missing.
void CreateFolder(const std::filesystem::path& path);

} // namespace velmora::engine
