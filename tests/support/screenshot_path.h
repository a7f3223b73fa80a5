#pragma once

#include <filesystem>
#include <string>

namespace velmora {

/// Where a test leaves a picture to look at: `name`.png in the folder screenshots/ of the build.
inline std::filesystem::path ScreenshotPath(const std::string& name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

} // namespace velmora
