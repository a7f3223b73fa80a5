/*
 * Makes a uniquely named temporary folder and removes it with all its content on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora::bench {

/// A new folder that goes with the object.
class Scratch {
public:
    Scratch() {
        // mkdtemp writes the unique name over the X's in place, hence the mutable string.
        std::string pattern = std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary folder can be made.");
        _path = pattern;
    }
    ~Scratch() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the same folder twice.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace velmora::bench
