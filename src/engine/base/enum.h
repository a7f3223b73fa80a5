/*
 * Finds the names of an enumeration's members without a hand-written table. Candidate values are
 * passed as template arguments, the compiler's own function signature spells them as text, and
 * that text is parsed once per enumeration into entries. Printing and parsing both search this one
 * cached list, so a member whose value is not among the candidates is unknown to both. The macro
 * at the end does not use the list; it only adds bit operators and tests to an enumeration.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::engine {

struct EnumEntry {
    int64_t Value;
    // A view into the signature that was parsed; for `EnumEntries` that is static text, so the
    // name stays valid.
    std::string_view Name;
};

namespace detail {

constexpr int SmallEnumValues = 128;
// Index 127 gives 127, 128 gives 128, 129 gives 256, and the last one used, 151, gives 2^30. The
// parser calls this with an item's position to get its value back, so the order of the template
// arguments must follow it too.
constexpr int64_t EnumCandidate(int index) {
    return index < SmallEnumValues ? index : int64_t{SmallEnumValues} << (index - SmallEnumValues);
}
std::vector<EnumEntry> ReadEnumEntries(std::string_view signature);
std::string FlagsText(std::span<const EnumEntry> entries, int64_t value);

template <auto... Values>
std::string_view EnumSignature() {
    // A member's name appears in this text because the value is a template argument; a value that
    // matches no member is spelled as a cast or a number, which the parser skips.
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
std::string_view EnumSignatureOf(std::integer_sequence<int, Index...>) {
    return EnumSignature<static_cast<E>(EnumCandidate(Index))...>();
}

} // namespace detail

/// The members of an `enum class` in ascending order, as far as their values are below 128 or single bits.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    // Built on the first call for each `E` and then kept, which is what lets the returned span
    // outlive the call.
    static const std::vector<EnumEntry> entries = detail::ReadEnumEntries(
        detail::EnumSignatureOf<E>(std::make_integer_sequence<int, detail::SmallEnumValues + 24>()));
    return entries;
}

/// The member's name; for a sum of members their names joined by ", "; otherwise the number.
template <class E>
std::string EnumName(E value) {
    return detail::FlagsText(EnumEntries<E>(), static_cast<int64_t>(value));
}

// Matches one whole name, case included. A joined text such as "A, B" or a number, both of which
// `EnumName` can return, gives nothing.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.Name == name)
            return static_cast<E>(entry.Value);
    return std::nullopt;
}

} // namespace velmora::engine

/// Gives an `enum class` of bit flags its operators, `HasAny` and `HasAll`.
// NOLINTBEGIN(bugprone-macro-parentheses): E is a type.
#define VELMORA_FLAGS(E)                                                                                               \
    constexpr E operator|(E a, E b) {                                                                                  \
        return E(std::underlying_type_t<E>(a) | std::underlying_type_t<E>(b));                                         \
    }                                                                                                                  \
    constexpr E operator&(E a, E b) {                                                                                  \
        return E(std::underlying_type_t<E>(a) & std::underlying_type_t<E>(b));                                         \
    }                                                                                                                  \
    constexpr E operator~(E a) {                                                                                       \
        return E(~std::underlying_type_t<E>(a));                                                                       \
    }                                                                                                                  \
    constexpr E& operator|=(E& a, E b) {                                                                               \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    constexpr bool HasAny(E value, E flags) {                                                                          \
        return (value & flags) != E{};                                                                                 \
    }                                                                                                                  \
    constexpr bool HasAll(E value, E flags) {                                                                          \
        return (value & flags) == flags;                                                                               \
    }                                                                                                                  \
    static_assert(std::is_enum_v<E>)
// NOLINTEND(bugprone-macro-parentheses)
