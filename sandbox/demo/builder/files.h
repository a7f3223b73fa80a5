/*
 * Reads and writes whole files as raw bytes, turning stream failures into exceptions that name the
 * path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::demo {

using Path = std::filesystem::path;

inline std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

inline void WriteFile(const Path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushes inside the check, because an error while the destructor closes the file would go
    // unnoticed.
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace velmora::demo
