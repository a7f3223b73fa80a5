/*
 * Shortens a number to a text with a K or M suffix, choosing the unit by size; both overloads
 * share `ShortText`, which divides in the type it is given.
 */
#include "core/string_number_formatter_helper.h"

#include "engine/text/format.h"

namespace velmora::StringNumberFormatterHelper {
namespace {

/// Integers divide as integers.
// NOLINTBEGIN(bugprone-integer-division): the truncation is the integers' form.
template <class Number>
std::string ShortText(Number value) {
    if (value >= 100'000'000)
        return engine::GroupedText(value / 1'000'000) + "M";
    if (value >= 10'000'000)
        return engine::DecimalText(value / 1'000'000, 1) + "M";
    // The unit stays K up to 10 million, so 5'000'000 becomes a grouped 5'000 with a K.
    if (value >= 100'000)
        return engine::GroupedText(value / 1'000) + "K";
    // For 1'500 the `int32_t` form passes on 1, and the `double` form 1.5.
    if (value >= 1'000)
        return engine::DecimalText(value / 1'000, 1) + "K";
    return engine::GroupedText(value);
}
// NOLINTEND(bugprone-integer-division)

} // namespace

std::string KiloFormat(float value) {
    return ShortText<double>(value);
}

std::string KiloFormat(int32_t value) {
    return ShortText(value);
}

} // namespace velmora::StringNumberFormatterHelper
