#pragma once

#include <filesystem>

namespace velmora::sandbox {

class App;
class HeadlessPhone;

/// Makes one visit by touches and writes pictures of it into `folder`, printing their paths. Throws when no gallery
/// opens, after writing what the screen shows instead.
void MakeTour(HeadlessPhone& phone, App& app, const std::filesystem::path& folder);

} // namespace velmora::sandbox
