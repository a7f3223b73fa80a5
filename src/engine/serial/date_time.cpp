/*
 * Converts moments to and from ISO 8601 text and JSON. Parsing runs one scanner from left to
 * right: the helpers take what they recognise and only note a failure, and the verdict is asked
 * for at the end, so no value counts until then. Writing splits a moment into its day and its time
 * of day.
 */
#include "engine/serial/date_time.h"

#include "engine/base/platform.h"

#include <fmt/core.h>

namespace velmora::engine {
namespace {

using namespace std::chrono;

/// Consumes a text from the front, and remembers whether everything that was demanded was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }
    bool Succeeded() const { return _valid && _rest.empty(); }

    bool Skip(std::string_view anyOf) {
        const bool found = !_rest.empty() && anyOf.find(_rest[0]) != anyOf.npos;
        _rest.remove_prefix(found);
        return found;
    }

    void Demand(bool condition) { _valid &= condition; }

    // Takes exactly `digits` digits: "7:" fails where two are demanded. A number is returned even
    // then, so callers carry on and the failure surfaces in `Succeeded`.
    int Number(int digits, int most) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1))
            value = value * 10 + (_rest[0] - '0');
        Demand(digits == 0 && value <= most);
        return value;
    }

private:
    std::string_view _rest;
    bool _valid = true;
};

microseconds ScanTime(Scanner& scanner) {
    microseconds time = hours(scanner.Number(2, 23));
    scanner.Demand(scanner.Skip(":"));
    time += minutes(scanner.Number(2, 59));
    if (scanner.Skip(":"))
        time += seconds(scanner.Number(2, 59));
    if (scanner.Skip(".,")) {
        scanner.Demand(scanner.AtDigit());
        // For ".25" this adds 2 × 100000 and 5 × 10000, which is 250000 microseconds. From the
        // seventh digit on `place` is 0, so further digits are consumed without effect.
        for (microseconds place(100000); scanner.AtDigit(); place /= 10)
            time += scanner.Number(1, 9) * place;
    }
    return time;
}

minutes ScanOffset(Scanner& scanner) {
    const int sign = scanner.Skip("+") ? 1 : scanner.Skip("-") ? -1 : 0;
    // No sign means UTC, whether or not a "Z" is there.
    if (sign == 0) {
        scanner.Skip("Zz");
        return {};
    }
    minutes offset = hours(scanner.Number(2, 23));
    // Accepts "+02", "+0230" and "+02:30".
    if (scanner.Skip(":") || scanner.AtDigit())
        offset += minutes(scanner.Number(2, 59));
    return sign * offset;
}

} // namespace

DateTime UtcNow() {
    return floor<microseconds>(Host().UtcNow());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Scanner scanner(text);
    const year theYear(scanner.Number(4, 9999));
    scanner.Demand(scanner.Skip("-/"));
    const month theMonth(scanner.Number(2, 12));
    scanner.Demand(scanner.Skip("-/"));
    const year_month_day date(theYear, theMonth, day(scanner.Number(2, 31)));

    microseconds time{};
    if (scanner.Skip("Tt ")) {
        time = ScanTime(scanner);
        // Local time minus its offset is UTC: 01:00+02:00 gives -1 hour, which becomes 23:00 of
        // the day before once the date is added.
        time -= ScanOffset(scanner);
    }
    // `ok` catches what the digit limits let through, such as 30 February or month 0.
    if (!scanner.Succeeded() || !date.ok())
        return std::nullopt;
    return sys_days(date) + time;
}

std::string DateTimeText(DateTime moment) {
    // `floor` rounds down even before 1970, so the time of day is never negative.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                                   time.minutes().count(), time.seconds().count(), time.subseconds().count());
    // ".250000" becomes ".25", and ".000000" becomes ".", which is then dropped too. The point
    // stops the trimming, so zeros of the seconds survive.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text + "Z";
}

void Codec<DateTime>::Read(const Json& json, DateTime& value, const ReadContext&) {
    // Null leaves `value` as it was, while the optional form below is cleared by it.
    if (json.IsNull())
        return;
    const std::optional<DateTime> moment = ParseDateTime(json.AsText());
    if (!moment)
        throw JsonError("expected a date and time");
    value = *moment;
}

void Codec<std::optional<DateTime>>::Read(const Json& json, std::optional<DateTime>& value,
                                          const ReadContext& context) {
    value.reset();
    if (!json.IsNull() && !json.AsText().empty())
        Codec<DateTime>::Read(json, value.emplace(), context);
}

} // namespace velmora::engine
