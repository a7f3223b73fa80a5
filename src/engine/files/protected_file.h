#pragma once

#include "engine/files/file_error.h"

#include <filesystem>
#include <string>
#include <string_view>

// A file for secrets, encrypted and authenticated with the key that the host keeps in the platform's key store.
// Main thread only. Both operations throw FileError, also when the host has no key: nothing is ever stored as
// plain text.

namespace velmora::engine {

void ReplaceProtectedFile(const std::filesystem::path& path, std::string_view text);
/// Fails for a file that was changed, or written with another key.
std::string ReadProtectedFile(const std::filesystem::path& path);

} // namespace velmora::engine
