/*
 * Turns compiler-made text listing an enumeration's candidate values into a table of values and
 * names, and uses such a table to write a value as one name, joined names or a number.
 */
#include "engine/base/enum.h"

#include <algorithm>

namespace velmora::engine::detail {

std::vector<EnumEntry> ReadEnumEntries(std::string_view signature) {
    // The compiler spells the list "[Values = <Side::Left, Side::Right, (Side)2, ...>]".
    signature.remove_prefix(signature.find("= <") + 3);
    signature.remove_suffix(2);
    std::vector<EnumEntry> entries;
    for (int index = 0; !signature.empty(); ++index) {
        const std::string_view item = signature.substr(0, signature.find(", "));
        // The last item has no separator after it, so the step is capped at what is left.
        signature.remove_prefix(std::min(signature.size(), item.size() + 2));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        const bool isNumber = name[0] == '-' || name[0] == '\'' || (name[0] >= '0' && name[0] <= '9');
        // In a narrow enumeration the large candidates wrap round to members already seen.
        if (!isNumber && std::none_of(entries.begin(), entries.end(), [&](auto& e) { return e.Name == name; }))
            entries.push_back({EnumCandidate(index), name});
    }
    return entries;
}

std::string FlagsText(std::span<const EnumEntry> entries, int64_t value) {
    std::string text;
    int64_t rest = value;
    // Going down from the largest value lets a combined member claim its bits first: with A = 1, B
    // = 2, AB = 3 and C = 4, the value 7 gives "AB, C".
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Value == value)
            return std::string(entry->Name);
        if (entry->Value != 0 && (rest & entry->Value) == entry->Value) {
            rest &= ~entry->Value;
            text.insert(0, text.empty() ? "" : ", ").insert(0, entry->Name);
        }
    }
    return rest == 0 && !text.empty() ? text : std::to_string(value);
}

} // namespace velmora::engine::detail
