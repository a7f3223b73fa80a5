/*
 * Checks JSON reading and writing through Record, whose Describe serves both directions, along
 * with error messages, float round trips and enumeration names. Record contains a list of itself,
 * so error paths can be tested across nesting.
 */
#include "engine/serial/fields.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

namespace velmora::engine {
namespace {

enum class Side { None = 0, Left = 1, Right = 2, Far = 1024 };

struct Record {
    std::optional<std::string> Name;
    int Count = 1;
    int64_t Big = 0;
    float Scale = 0;
    Side Sides{};
    std::optional<std::vector<Record>> Parts;

    void Describe(Fields& f) {
        f("name", Name)("count", Count)("big", Big)("scale", Scale)("side", Sides)("in", Parts);
    }
};

TEST(Fields, WireAndFileFormsDifferInHowTheyWriteWhatIsAbsent) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. The unknown key "other" is skipped, and null leaves count at its default of 1.
    const auto record =
        ReadJson<Record>(R"({"other": [1], "count": null, "big": 9007199254740993, "scale": 0.1, "side": 3})");
    EXPECT_EQ(WriteJson(record), R"({"name":null,"count":1,"big":9007199254740993,"scale":0.1,"side":3,"in":null})");
    EXPECT_EQ(WriteJson(record, JsonForm::File),
              R"({"name":"","count":1,"big":9007199254740993,"scale":0.1,"side":3,"in":[]})");
    EXPECT_EQ(ReadJson<Record>(R"({"name": 12.50})").Name, "12.50");
    EXPECT_FALSE(ReadJson<std::shared_ptr<Record>>(" \n"));
    EXPECT_EQ(Json("a\"\n\xff").Write(), "\"a\\\"\\n\xEF\xBF\xBD\"");
}

TEST(Fields, BadInputIsAnErrorThatNamesThePlaceAndNotTheValue) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"count": 2147483648})", "count: the number is out of range"},
        {R"({"count": 1.5})", "count: expected a whole number within range"},
        {R"({"scale": 1e39})", "scale: the number is out of range"},
        {R"({"in": [{}, {"scale": "secret"}]})", "in[1].scale: expected a number"},
        {R"({"name": "secret)", "malformed JSON at byte 17"},
        {"[]", "expected an object"},
        {std::string(100'000, '['), "JSON nested too deeply"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { ReadJson<Record>(bad.first); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(bad.second)));
    EXPECT_THROW(Json(std::nanf("")), JsonError);
}

TEST(Fields, FloatsReadBackExactly) {
    // The first is the one float that comes back wrong by way of a double.
    for (uint32_t bits = 0x15AE43FD; bits < 0x7F800000; bits += 1'000'003) {
        // The loop stops below 0x7F800000, the bit pattern of infinity, so each value tried is
        // finite and positive.
        const float value = std::bit_cast<float>(bits);
        ASSERT_EQ(ReadJson<float>(WriteJson(value)), value);
    }
}

TEST(Fields, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumName(Side::None), "None");
    // 1026 is 2 + 1024, both named. In 5 = 1 + 4 the 4 has no name, so the whole value is written
    // as a number.
    EXPECT_EQ(EnumName(Side(1026)), "Right, Far");
    EXPECT_EQ(EnumName(Side(5)), "5");
    EXPECT_EQ(ReadJson<Side>(R"("Left, Far")"), Side(1025));
    EXPECT_FALSE(ParseEnum<Side>("Up"));
}

} // namespace
} // namespace velmora::engine
