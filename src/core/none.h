#pragma once

namespace velmora {

/// The data or the result of something that has none.
struct None {
    static const None Value;

    bool operator==(const None&) const = default;
};

inline constexpr None None::Value{};

} // namespace velmora
