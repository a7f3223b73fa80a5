#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::sandbox {

/// None unless `file` is a regular file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a file that only its owner can read and that nobody sees half-written. Throws when it cannot.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);

} // namespace velmora::sandbox
