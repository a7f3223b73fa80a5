#pragma once

#include "files.h"

#include <nlohmann/json.hpp>

namespace velmora::demo {

using Json = nlohmann::json;

/// Hands the contents of a JSON file to `read`, and names the file in whatever error comes of it.
template <class Reader>
auto ReadJson(const Path& path, Reader read) {
    try {
        return read(Json::parse(ReadFile(path)));
    } catch (const std::exception& error) {
        throw std::runtime_error(path.filename().string() + ": " + error.what());
    }
}

} // namespace velmora::demo
