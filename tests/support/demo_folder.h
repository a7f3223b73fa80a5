#pragma once

#include <filesystem>

namespace velmora::test {

/// The built demo content, a seed folder: `TestBackend backend(DemoFolder());`
std::filesystem::path DemoFolder();

} // namespace velmora::test
