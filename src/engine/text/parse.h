#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace velmora::engine {

/// A decimal whole number, with an optional sign and blanks around it, in every locale. Nothing for any other text
/// and for a number that `T` cannot hold.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end ? std::optional(value) : std::nullopt;
}

} // namespace velmora::engine
