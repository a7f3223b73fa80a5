/*
 * Checks the demo's data for consistency. The first test reads both galleries back from a backend
 * filled from the demo folder and goes through their items in order, holding each child against
 * the slots of its parent. The second needs no backend: it collects the picture paths from the
 * seed file and decodes the files themselves.
 */
#include "engine/image/codecs.h"
#include "sandbox/backend/files.h"
#include "support/demo_folder.h"
#include "support/test_backend.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

namespace velmora::test {
namespace {

using Json = nlohmann::json;

Json PropertiesOf(const Json& item) {
    // The properties are JSON text stored as a string inside JSON, so they need a parse of their
    // own.
    return Json::parse(item.at("properties").get<std::string>());
}

/// The room finds an item's slot by its pivot, with a margin of a thousandth.
bool StandsInASlotOf(const Json& item, const Json& container) {
    // A slot 2 wide with its centre at 5 takes pivots from 3.999 to 6.001. The slot's mask must
    // also share a bit with the item's type.
    const Json properties = PropertiesOf(item);
    const Json slots = PropertiesOf(container).at("slots");
    return std::any_of(slots.begin(), slots.end(), [&](const Json& slot) {
        const auto within = [&](const char* axis) {
            const double pivot = item["position"][axis].get<double>() + properties["pivot"][axis].get<double>();
            const double centre = container["position"][axis].get<double>() + slot["center"][axis].get<double>();
            return std::abs(pivot - centre) <= slot["size"][axis].get<double>() / 2 + 0.001;
        };
        return within("x") && within("y") && (slot["mask"].get<int>() & properties["type"].get<int>()) != 0;
    });
}

TEST(Demo, BothRoomsUseEveryKindAndTheirItemsFindTheirSlots) {
    // Bits 1 to 14 are set and bit 0 is clear; the types of a gallery, combined, have to give just
    // this.
    constexpr int EveryKind = 0x7FFE;
    const TestBackend backend(DemoFolder());
    for (const char* gallery : {"gallery-mika", "gallery-noor"}) {
        const Json items = Json::parse(backend.Stored("gallery", gallery)).at("items");
        std::map<std::string, Json> placed;
        int kinds = 0;
        for (const Json& item : items) {
            SCOPED_TRACE(item.at("itemId"));
            EXPECT_TRUE(item.at("imageUrl").is_string());
            EXPECT_TRUE(placed.emplace(item["itemId"], item).second);
            // `at` throws for a parent not seen yet, so parents have to be listed before their
            // children.
            EXPECT_TRUE(item["parentId"] == "" || StandsInASlotOf(item, placed.at(item["parentId"])));
            kinds |= PropertiesOf(item).at("type").get<int>();
        }
        EXPECT_EQ(kinds, EveryKind) << gallery;
    }
    EXPECT_EQ(backend.StoredOf("gallery", "sam"), "[]");
}

TEST(Demo, EveryPictureOfTheSeedDecodes) {
    constexpr std::string_view Prefix = "{backend}/";
    std::set<std::filesystem::path> files;
    // Flattening leaves one level of leaf values, so paths are found at any depth, and the set
    // keeps a picture used twice from being decoded twice.
    for (const Json& value : Json::parse(sandbox::ReadFile(DemoFolder() / "seed.json").value()).flatten())
        if (value.is_string() && value.get<std::string>().starts_with(Prefix))
            files.insert(value.get<std::string>().substr(Prefix.size()));

    std::set<std::string> formats;
    for (const auto& file : files) {
        const std::string bytes = sandbox::ReadFile(DemoFolder() / file).value_or("");
        EXPECT_NO_THROW(engine::DecodePicture({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) << file;
        formats.insert(file.extension());
    }
    // The set is sorted, hence the alphabetical order; a missing or additional format fails.
    EXPECT_THAT(formats, testing::ElementsAre(".gif", ".jpg", ".png", ".webp"));
}

} // namespace
} // namespace velmora::test
