/*
 * Parses date texts and compares them, written back in UTC, with the expected form; malformed
 * texts must yield no value.
 */
#include "engine/serial/date_time.h"

namespace velmora::engine {
namespace {

TEST(DateTime, ReadsTheFormsThatServersWrite) {
    // A missing time counts as midnight and a missing offset as UTC. Offsets are subtracted, which
    // may change the day: 01:30 at +02:00 is 23:30 on the day before, here 29 February.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2024-03-05T14:07:09Z", "2024-03-05T14:07:09Z"},
        {"2024-03-05", "2024-03-05T00:00:00Z"},
        {"2024-03-05 14:07", "2024-03-05T14:07:00Z"},
        {"2024-02-29T23:59:50.1200000Z", "2024-02-29T23:59:50.12Z"},
        {"2024-03-01T01:30:00+02:00", "2024-02-29T23:30:00Z"},
        {"1969-12-31T20:00:00.000001-0330", "1969-12-31T23:30:00.000001Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
    };
    for (const auto& [text, inUtc] : cases)
        EXPECT_EQ(DateTimeText(ParseDateTime(text).value()), inUtc);
}

TEST(DateTime, RefusesEverythingElse) {
    for (const char* text : {"", "yesterday", "2023-02-29", "2024-13-01", "2024-03-05T", "2024-03-05T24:00",
                             "2024-03-05T10:00:00.", "2024-03-05T10:00Zx", "2024-03-05T10:00+2"})
        EXPECT_FALSE(ParseDateTime(text)) << text;
}

} // namespace
} // namespace velmora::engine
