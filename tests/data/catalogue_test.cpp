/*
 * Checks catalogue lookups and asset loading against the shipped configuration assets and against
 * small catalogues written as JSON inside the tests. The fixture loads the template storage and
 * the inventory storage, and a test that reads an inventory calls Init on it before the first
 * lookup. Lookups give entries or styles, whose pictures are then prepared through tasks that the
 * tests await. Much of what is pinned down here is failure behaviour: a null result, an empty
 * value or an exception, depending on what is wrong with the data.
 */
#include "data/catalogue/asset_provider.h"
#include "data/catalogue/gallery_inventory_storage.h"
#include "data/catalogue/gallery_object_storage.h"
#include "support/engine_test.h"
#include "support/test_backend.h"

namespace velmora::test {
namespace {

class AuthoredCatalogue : public EngineTest {
protected:
    // Parses in the authored form, in which the field names carry a leading underscore, as in
    // "_objects" below.
    template <class T>
    static std::shared_ptr<T> Authored(const std::string& json) {
        return engine::ReadJson<std::shared_ptr<T>>(json, engine::JsonForm::Authored);
    }

    std::shared_ptr<GalleryObjectStorage> Templates =
        engine::LoadAsset<GalleryObjectStorage>("config/catalogue/templates");
    std::shared_ptr<GalleryInventoryStorage> Inventory =
        engine::LoadAsset<GalleryInventoryStorage>("config/catalogue/inventory");
};

TEST_F(AuthoredCatalogue, EveryShippedEntryResolvesWithinInit) {
    Inventory->Init();
    // The ids have to run from 1 without a gap, because the loop stops at the first id that has no
    // entry and would not check anything behind it.
    for (int id = 1; const BackpackItemPtr entry = Inventory->GetInventoryObject(std::to_string(id)); ++id)
        EXPECT_TRUE(entry->CreateInventorySprite().Result()) << id;
    EXPECT_TRUE(Await(Inventory->GetWallStyle("5")->PrepareStyle()));
    EXPECT_TRUE(Await(Inventory->GetRoomStyleForTemplate("5", "6")->PrepareStyle()));
    EXPECT_TRUE(Await(Inventory->GetBackgroundStyle("7")->PrepareStyle()));
    // Ids are compared as text, so "07" does not find an entry even though "7" is a valid id for a
    // background.
    EXPECT_FALSE(Inventory->GetInventoryObject("07") || Inventory->HasObjectsForTemplate("1", "3"));

    const auto plain = Inventory->GetObject("1"), founders = Inventory->GetObject("2");
    EXPECT_EQ(std::tuple(plain->Title(), founders->Title()), std::tuple("Baseline Low", "Baseline Low Gilded"));
    EXPECT_EQ(std::tuple(plain->Tier(), plain->MaxBoostRate(), plain->Stats().Grip), std::tuple(1, 12.5f, "3.5"));
    EXPECT_TRUE(founders->IsNft());
    // Init has already passed over entry 3 without complaint, so the exception comes from the
    // accessor, at the moment the value is read.
    EXPECT_THROW(Inventory->GetObject("3")->Tier(), std::invalid_argument);
    EXPECT_THROW(Inventory->GetObject("3")->MaxBoostRate(), std::invalid_argument);
}

TEST_F(AuthoredCatalogue, AnEntryWithoutItsTemplateOrVariantIsEmpty) {
    // Init has to step over the null element. Object 1 names template 99 and room style 2 names
    // variant 99, neither of which can be found, and wall style 3 names nothing at all.
    const auto inventory = Authored<GalleryInventoryStorage>(R"({
        "_objects": [null, {"_id": 1, "_type": "Sneakers", "_templateId": 99}],
        "_roomStyles": [{"_id": 2, "_templateId": 5, "_variantId": 99}], "_wallStyles": [{"_id": 3}]})");
    inventory->Init();
    const auto item = inventory->GetObject("1");
    // An absent template gives neutral values, with a tier of 0, and not the exception that entry
    // 3 of the shipped inventory raises.
    EXPECT_EQ(std::tuple(item->Title(), item->Tier(), item->Stats().Story, item->IsNft()),
              std::tuple("", 0, "", false));
    EXPECT_FALSE(Await(item->CreateInventorySprite()));
    // The JSON holds no title, so this one comes through template 5: a style with an unknown
    // variant keeps its name and only fails to prepare.
    EXPECT_EQ(inventory->GetInventoryObject("2")->Title(), "Boards");
    EXPECT_FALSE(Await(inventory->GetRoomStyle("2")->PrepareStyle()));
    EXPECT_FALSE(Await(inventory->GetWallStyle("3")->PrepareStyle()));
}

TEST_F(AuthoredCatalogue, ADefaultStyleShowsOnlyItsOwnPictures) {
    // The template and variant ids are given on purpose. They must not fill in the pictures that
    // the default style itself lacks.
    const auto wall = Authored<StorageInventoryWallStyleDefault>(
        R"({"_templateId": 4, "_variantId": 5, "_wallSprite": "art/room/floor"})");
    Await(wall->Init());
    // Preparation reports failure, yet the one picture that was given is still available
    // afterwards.
    EXPECT_FALSE(Await(wall->PrepareStyle()));
    EXPECT_EQ(wall->WallTexture()->Name(), "art/room/floor");
    EXPECT_TRUE(
        Await(Authored<StorageInventoryFloorStyleDefault>(R"({"_floorSprite": "art/room/floor"})")->PrepareStyle()));
}

TEST_F(AuthoredCatalogue, ASearchOfSeveralListsTakesAFrameForEachMiss) {
    // With the type given there is one list to search, so the result can be read at once, for a
    // hit and for a miss alike.
    EXPECT_TRUE(Templates->GetTemplate(GalleryItemType::ContainerFrames, "2").Result());
    EXPECT_FALSE(Templates->GetTemplate(GalleryItemType::WallStyle, "4").Result());
    const auto window = Templates->GetObjectTemplate("3");
    // Without a type the lists are tried in turn. Four frames are not enough to reach the windows.
    Step(4);
    EXPECT_FALSE(window.IsFinished());
    EXPECT_EQ(Await(window)->Type(), GalleryItemType::Window);
    // The same id "3" that found a window among the object templates finds nothing among the item
    // templates.
    EXPECT_FALSE(Await(Templates->GetItemTemplate("3")));
}

TEST_F(AuthoredCatalogue, WhatCannotBeLoadedIsNull) {
    using namespace AssetProvider;
    const AssetReference wall{"art/room/wall"}, nothing{"no/such/asset"};
    EXPECT_TRUE(Await(LoadSprite(wall)));
    // The asset exists, but as a sprite; asking for it as another type gives null, just like an
    // unknown path.
    EXPECT_FALSE(Await(LoadTexture2D(wall)));
    EXPECT_FALSE(Await(LoadSprite(nothing)) || Await(LoadClone(nothing)));
    EXPECT_TRUE(Await(LoadClone({"views/common/icon"})));

    // Only wide.png is seeded, so the request for gone.png below fails and has to end in null.
    TestBackend backend(Seed().Picture("wide.png", engine::Picture(8, 4)));
    EXPECT_EQ(Await(LoadSpriteFromUrl(backend.PictureUrl("wide.png")))->Rect().Size(), engine::Vector2(8, 4));
    EXPECT_FALSE(Await(LoadSpriteFromUrl(backend.PictureUrl("gone.png"))));
}

} // namespace
} // namespace velmora::test
