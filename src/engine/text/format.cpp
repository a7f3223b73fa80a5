/*
 * Builds display text by substitution and by formatting numbers; GroupedText starts from
 * DecimalText, so both round alike.
 */
#include "engine/text/format.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora::engine {

std::string Substitute(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string result;
    while (!format.empty()) {
        // "{{0}}" does not match, as its third character is "0"; the doubled braces then shrink to
        // give "{0}".
        const bool placeholder = format.size() >= 3 && format[0] == '{' && format[2] == '}' && format[1] >= '0' &&
                                 format[1] <= '9' && static_cast<size_t>(format[1] - '0') < values.size();
        if (placeholder) {
            result += values.begin()[format[1] - '0'];
            format.remove_prefix(3);
        } else {
            result += format[0];
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string FloatText(float value) {
    // Negative zero equals 0 as well, so it prints as "0".
    return fmt::format("{}", value == 0 ? 0.0f : value);
}

std::string DecimalText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded before formatting because fmt would take the tie 1.25 to the even 1.2; here 12.5
    // becomes 13, then 1.3.
    const double rounded = std::round(value * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
    // Without a point, zeros are significant: "100" must not become "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string GroupedText(double value) {
    std::string text = DecimalText(value, 0);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right: "1234567" becomes "1234,567", then "1,234,567". Skipping the sign
    // keeps "-123" from becoming "-,123".
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace velmora::engine
