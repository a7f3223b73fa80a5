/*
 * Pins the JSON that is exchanged with the backend, by comparing whole texts on writing and single
 * fields on reading. Key order, nulls and number formatting all count in the written texts. The
 * reading tests tell a missing or null value from an empty or zero one. The last test covers the
 * key under which a page of results is looked up in a hash set.
 */
#include "model/bound2.h"
#include "model/wire/avatar_template_dto.h"
#include "model/wire/catalogue_dto.h"
#include "model/wire/gallery_instance_dto.h"
#include "model/wire/player_dto.h"
#include "model/wire/shelf_request.h"
#include "model/wire/sneaker_dto.h"

namespace velmora {
namespace {

using engine::ReadJson;
using engine::WriteJson;

TEST(WireRecords, PlacementPropertiesWriteEveryKeyInOrder) {
    // An untouched record still writes all its keys: what is unset becomes null, but the colour is
    // an empty string.
    GalleryItemConfigurationDto properties;
    EXPECT_EQ(WriteJson(properties), R"({"version":null,"type":0,"pivot":null,"bounds":null,"placementType":0,)"
                                     R"("slots":null,"color":"","maskImageUrl":null,"sortingOrder":0})");

    // The third coordinates here and in the pivot, 3 and 9, must not reach the text, which has x
    // and y alone.
    Bound2 bound({1, 2, 3}, {0.875f, 0.41441846f, 3});
    bound.IsSlotBound = true;
    properties.AddBound(bound);
    properties.SetupPivot({0, -0.2045551f, 9});
    properties.SetupPlacementType(PlacementType::Floor | PlacementType::Slot);
    // Slots is an optional list, so this creates the list with one default slot in it.
    properties.Slots.emplace(1);
    EXPECT_EQ(WriteJson(properties),
              R"({"version":null,"type":0,"pivot":{"x":0,"y":-0.2045551},"bounds":[{"center":{"x":1,"y":2},)"
              R"("size":{"x":0.875,"y":0.41441846},"isSlot":true}],"placementType":10,"slots":[{"type":0,"mask":0,)"
              R"("center":null,"size":null,"isHeightLimit":false}],"color":"","maskImageUrl":null,"sortingOrder":0})");
}

TEST(WireRecords, AnItemIsWrittenAsItWasRead) {
    // The first text carries properties that are not valid JSON inside their string. They must
    // pass through as plain text, since parsing them on the way would fail or change them.
    for (const std::string text : {
             R"({"itemId":"a","parentId":"","imageUrl":"u","categoryId":"c","templateIdentifier":"t",)"
             R"("position":{"x":1.1,"y":-2,"z":0},"rotation":{"x":0,"y":0,"z":270},"scale":1.5,"type":"SNEAKER",)"
             R"("properties":"{\"broken","nft":true})",
             R"({"itemId":null,"parentId":null,"imageUrl":null,"categoryId":null,"templateIdentifier":null,)"
             R"("position":null,"rotation":null,"scale":0,"type":null,"properties":null,"nft":false})",
         }) {
        auto item = ReadJson<GalleryItemApiDto>(text);
        // These two fields belong to the running room. Setting them shows that they do not leak
        // into the written record.
        item.IsCreated = true;
        item.GalleryItemProperties = std::make_shared<GalleryItemConfigurationDto>();
        EXPECT_EQ(WriteJson(item), text);
    }
    // Properties have to arrive as a string; an object in their place is refused.
    EXPECT_THROW(ReadJson<GalleryItemApiDto>(R"({"properties":{}})"), engine::JsonError);
}

TEST(WireRecords, RepliesKeepAbsentApartFromEmptyAndZero) {
    // The space count comes as a number and is kept as text, and the unknown key is passed over.
    // The second instance is empty, so its list is absent, while the first has a list with nothing
    // in it.
    const auto list = ReadJson<GalleryInstancesApiDto>(
        R"({"instances":[{"currentSpaceCount":2,"items":[],"new":1},{}],"metadata":{"defaultSpaceSize":{"width":15}}})");
    EXPECT_EQ(list.Instances[0]->CurrentSpaceCount, "2");
    EXPECT_TRUE(list.Instances[0]->Items);
    EXPECT_FALSE(list.Instances[1]->CurrentSpaceCount);
    EXPECT_FALSE(list.Instances[1]->Items);
    EXPECT_EQ(list.Metadata->DefaultSpaceSize->Width, 15);

    const auto sneaker = ReadJson<UserSneakerDto>(
        R"({"tier":null,"durability":0,"isNFT":true,"creationDate":null,"stepsHistory":[{"date":"2024-03-05"}]})");
    EXPECT_FALSE(sneaker.Tier);
    EXPECT_EQ(sneaker.Durability, 0);
    EXPECT_TRUE(sneaker.IsNFT);
    EXPECT_FALSE(sneaker.CreationDate);
    EXPECT_EQ(sneaker.StepsHistory[0].Date, engine::ParseDateTime("2024-03-05"));

    // This is 2^53 + 1, which a double cannot hold, so the total has to be read as an integer.
    EXPECT_EQ(ReadJson<PlayerDto>(R"({"velmorasTotal":9007199254740993})").VelmorasTotal, 9007199254740993);
    // The field is filled from the key itemCount; the key that resembles its name is ignored.
    EXPECT_EQ(ReadJson<AvatarItemCategoryDto>(R"({"itemCount":7,"itemsCount":8})").ItemsCount, 7);
    EXPECT_EQ(ReadJson<legacy::Template>(R"({"variants":[{"variant":[1]}]})").variants[0].variant.Write(), "[1]");
}

TEST(WireRecords, PageKeysCompareByValue) {
    // Each call builds new strings and vectors, so a key is found by its contents alone. The order
    // of the categories is part of them.
    const auto key = [](std::string sort, std::vector<std::string> categories) {
        return PaginationItemKey{0, 20, sort, {.Price = PriceRangeDto(), .Categories = categories}};
    };
    const std::unordered_set<PaginationItemKey> keys{key("a", {"x", "y"})};
    EXPECT_TRUE(keys.contains(key("a", {"x", "y"})));
    EXPECT_FALSE(keys.contains(key("a", {"y", "x"})));
    EXPECT_FALSE(keys.contains(key("b", {"x", "y"})));
}

} // namespace
} // namespace velmora
