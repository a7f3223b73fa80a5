#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Texts for people to read. Nothing here depends on the locale.
namespace velmora::engine {

/// Puts `values` in place of "{0}" to "{9}"; "{{" and "}}" stand for one brace. Everything else stays as it is, also
/// a number that has no value, and the values are not searched again: any text is safe in either position.
///
///     Substitute("{0} / {1}", {std::to_string(length), "255"})
std::string Substitute(std::string_view format, std::initializer_list<std::string_view> values);

/// The shortest text that reads back as the same float: "87.5", "100", "0.1".
std::string FloatText(float value);
/// Rounds to at most `decimals` places, halves away from zero, and drops trailing zeros: 1.25 to one place is "1.3".
std::string DecimalText(double value, int decimals);
/// A whole number in groups of three, halves away from zero: "1,234".
std::string GroupedText(double value);
/// "True" or "False".
std::string BoolText(bool value);

} // namespace velmora::engine
