#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::engine {

// Two views of the same memory; neither copies.

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace velmora::engine
