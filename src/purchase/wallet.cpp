/*
 * Shortens a balance with k, M or B and writes it to one of two texts. Either text may be absent,
 * and its setter then does nothing. OnCreate shows zero in both; no balance is kept here, so the
 * caller must hold the number.
 */
#include "purchase/wallet.h"

#include "engine/canvas/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora {

VELMORA_COMPONENT(Wallet);

namespace {

/// The shortest text that reads back as the same value, with "." whatever the locale.
std::string ShortestText(double value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    return {buffer.data(), end};
}

} // namespace

std::string Wallet::FormatVelmora(int64_t number) {
    struct Unit {
        int64_t Size;
        const char* Suffix;
    };
    // Largest first, since the loop takes the first unit that fits.
    static constexpr Unit Units[]{{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "k"}};
    for (const Unit& unit : Units) {
        if (number < unit.Size)
            continue;
        // 1234 gives 1.234, one integer digit and a scale of 100, so 123.4 rounds to 123 and reads
        // 1.23k. The digits are counted before rounding, so 999950 becomes 1000k, not 1M.
        const double x = static_cast<double>(number) / static_cast<double>(unit.Size);
        const int integerDigits = static_cast<int>(std::to_string(static_cast<int64_t>(x)).size());
        // Past three integer digits (1000B and more) nothing is left for decimals.
        const double scale = std::pow(10.0, std::max(3 - integerDigits, 0));
        return ShortestText(std::nearbyint(x * scale) / scale) + unit.Suffix;
    }
    return std::to_string(number);
}

void Wallet::OnCreate() {
    SetVelmora(0);
    SetGoldVelmora(0);
}

void Wallet::SetVelmora(int64_t value) {
    if (_velmoraText)
        _velmoraText->SetText(FormatVelmora(value));
}

void Wallet::SetGoldVelmora(int64_t value) {
    if (_goldVelmoraText)
        _goldVelmoraText->SetText(FormatVelmora(value));
}

void Wallet::Describe(engine::Fields& f) {
    f("_velmoraText", _velmoraText)("_goldVelmoraText", _goldVelmoraText);
}

} // namespace velmora
