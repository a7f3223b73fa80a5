/*
 * Reads whole files and replaces them in one step, writing to a temporary neighbour first and
 * renaming it.
 */
#include "files.h"

#include <fstream>
#include <sstream>

#include <stdlib.h>
#include <unistd.h>

namespace velmora::sandbox {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!is_regular_file(file, ignored))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty text, not none.
    content << stream.rdbuf();
    return std::move(content).str();
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content) {
    std::string temporary = file.string() + ".XXXXXX";
    // `mkstemp` makes a file that only its owner can open. It lies in the target's folder because
    // a rename works only within one file system.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        throw std::runtime_error("Cannot create " + file.string());
    const bool written = write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    // A short write or a failed close counts as failure, and the old file stays untouched.
    if (close(descriptor) != 0 || !written) {
        unlink(temporary.c_str());
        throw std::runtime_error("Cannot write " + file.string());
    }
    std::filesystem::rename(temporary, file);
}

} // namespace velmora::sandbox
