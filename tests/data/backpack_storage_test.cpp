/*
 * Reads one seeded inventory through the backpack storage and checks stacking, counting, caching
 * and failures, partly by the requests the test backend receives. Catalogue items are cached for a
 * visit to the gallery, so several tests leave and begin a new visit to force another read.
 * Sneakers have two categories of their own, plain and NFT. What already stands in the gallery is
 * passed in by the caller and taken off the stacks or counts.
 */
#include "bridge/gallery_scene_state_controller.h"
#include "data/backpack/backpack_storage.h"
#include "data/backpack/backpack_subtypes_asset_provider.h"
#include "data_fixture.h"

namespace velmora::test {
namespace {

// Ann owns 28 sneakers: one NFT, 25 single ones, and two of the same template at either end of
// those, which makes 26 plain stacks. Her two oaks form one stack of shelves. Bob owns one item,
// whose template has empty properties.
Seed BackpackSeed() {
    Seed seed;
    seed.Category(R"({"id": "shelves", "name": "SHELVES", "subtype": "FURNITURE"})")
        .Category(R"({"id": "hats", "name": "HATS", "subtype": "CLOTHES", "type": "AVATAR"})")
        .Template(
            R"({"id": "oak", "categoryId": "shelves", "brand": "Nordvik", "nameLine1": "Oak", "nameLine2": "shelf",
                      "basePrice": 12.5, "imageUrl": "http://pictures/oak", "avatarItemGalleryProperties": {"type": 16}})")
        .Template(R"({"id": "ghost", "categoryId": "shelves", "avatarItemGalleryProperties": ""})")
        .Template(R"({"id": "cap", "categoryId": "hats"})")
        .Item("ann", R"({"id": "oak-1", "templateId": "oak", "unseen": true})")
        .Item("ann", R"({"id": "oak-2", "templateId": "oak"})")
        .Item("ann", R"({"id": "cap-1", "templateId": "cap"})")
        .Item("bob", R"({"id": "ghost-1", "templateId": "ghost"})")
        .Sneaker("ann", R"({"id": "rare", "isNFT": true, "condition": 87.9, "unverifiedEarn": 2.5, "imageUrl": "u"})")
        .Sneaker("ann", R"({"id": "twin-1", "templateId": "twin"})")
        .Sneakers("ann", 25)
        .Sneaker("ann", R"({"id": "twin-2", "templateId": "twin"})");
    return seed;
}

class BackpackStorageTest : public DataFixture {
protected:
    // Backpack has an initializer at its declaration, so it is set before this body runs.
    BackpackStorageTest() : DataFixture(BackpackSeed()) { Await(Backpack.UnseenItems({})); }

    // The ids in placed are already in the gallery and are left out of the stacks.
    std::vector<BackpackItemData> Stacks(const std::string& category, std::vector<std::string> placed = {}) {
        return Await(Backpack.GetItemsByCategory(category, 3, {}, std::move(placed)));
    }
    /// As the module leaves: the visit's token is cancelled before the handlers run. The next visit begins, as the
    /// host's next request would begin it.
    void LeaveGallery() {
        auto& sceneState = Resolve<IGallerySceneStateController>();
        sceneState.ChangeState(FlutterEnum::ExitGallery);
        sceneState.BeginVisit();
    }

    IBackpackStorage& Backpack = Resolve<IBackpackStorage>();
};

TEST_F(BackpackStorageTest, SubtypesCountWhatIsNotInTheGallery) {
    // The second pass must give the same numbers: the caller's counts may not be taken off a kept
    // total for good.
    for (int call = 0; call < 2; ++call) {
        const auto subtypes = Await(Backpack.GetSubTypes({}, {{"shelves", 3}, {SneakerCategoryName, 7}}));
        ASSERT_EQ(subtypes.size(), 2u);
        // Two shelves owned less 3 placed gives -1; the count is not held at zero.
        EXPECT_EQ(std::tuple(subtypes[0].Id, subtypes[0].ItemsCount), std::tuple("FURNITURE", -1));
        // 27 plain sneakers and one NFT, less 7 placed, give 21.
        EXPECT_EQ(std::tuple(subtypes[1].Id, subtypes[1].ItemsCount), std::tuple("SNEAKERS", 21));
        EXPECT_EQ(subtypes[1].Categories, (std::vector<std::string>{SneakerCategoryName, NftSneakerCategoryName}));
    }
    EXPECT_EQ(Await(Backpack.GetCategoryById(NftSneakerCategoryName, {})).ItemsCount, 1);
}

TEST_F(BackpackStorageTest, SneakersAreStackedByTemplateAndFilteredOnEveryCall) {
    // With both twins placed their stack disappears, which leaves 25 of the 26.
    EXPECT_EQ(Stacks(SneakerCategoryName, {"twin-1", "twin-2"}).size(), 25u);
    EXPECT_EQ(Stacks(SneakerCategoryName, {"twin-1"}).front().FirstItem()->Id(), "twin-2");
    const auto twins = Stacks(SneakerCategoryName).front().Items();
    ASSERT_EQ(twins.size(), 2u);
    // Items of one stack must not share a properties object, or a change to one would show in the
    // other.
    EXPECT_NE(twins[0]->GalleryItemProperties(), twins[1]->GalleryItemProperties());

    const auto rare = std::dynamic_pointer_cast<IBackpackGalleryItem>(Stacks(NftSneakerCategoryName).at(0).FirstItem());
    // The condition loses its fraction, 87.9 becoming 87, and a sneaker seeded without a price has
    // an empty one.
    EXPECT_EQ(std::tuple(rare->Condition(), rare->MaxBoostRate(), rare->Price()), std::tuple(87.0f, 40.0f, ""));
    EXPECT_EQ(rare->Variant()->GallerySpriteLink(), "u");
    EXPECT_EQ(Await(Backpack.GetUserSneakerById("ann", "rare", {}))->CategoryId(), NftSneakerCategoryName);
    EXPECT_FALSE(Await(Backpack.GetMySneakerById("nobody's", {})));
    EXPECT_FALSE(Await(Backpack.GetMySneakerById("nobody's", {})));
    EXPECT_EQ(Backend.Count("sneakers/nobody"), 2) << "a miss is not cached";
    Log.TakeErrors("nobody's");
}

TEST_F(BackpackStorageTest, CatalogueItemsAreReadOnceAVisitWithTheirSeenMarks) {
    // Left running while the next line reads the same category, so that two reads overlap. Both
    // must end with one stack of 2 oaks, not 4.
    const auto overlapping = Backpack.GetItemsByCategory("SHELVES", 0, {}, {});
    ASSERT_EQ(Stacks("SHELVES").size(), 1u);
    EXPECT_EQ(Await(overlapping).at(0).Count(), 2);
    // One page of 20, whatever the settings say.
    EXPECT_EQ(Backend.Requests("shelf/avatar_items").at(0).Parameter("size"), "20");
    Backend.ForgetRequests();
    // With oak-2 placed, the first item is oak-1, the one seeded as unseen.
    const BackpackItemPtr oak = Stacks("SHELVES", {"oak-2"}).at(0).FirstItem();
    EXPECT_EQ(Backend.Count(), 0);
    EXPECT_EQ(std::tuple(oak->Price(), oak->TitleDescription(), oak->Type(), oak->Seen()),
              std::tuple("12.5", "Oak\nshelf", GalleryItemType::ContainerShelves, false));
    // The template gives the first name line alone, where the item joins both.
    EXPECT_EQ(oak->Template()->TitleDescription(), "Oak");
    EXPECT_TRUE(oak->GalleryItemProperties()->Version);

    EXPECT_TRUE(Await(Backpack.UnseenItems({})));
    Await(Backpack.SeenItems({{"oak-1"}}, {}));
    EXPECT_FALSE(Await(Backpack.UnseenItems({})));
    LeaveGallery();
    // This is a new visit, so the seen mark must have outlasted the items cached in the last one.
    EXPECT_TRUE(Stacks("SHELVES", {"oak-2"}).at(0).FirstItem()->Seen());

    LeaveGallery();
    SignIn("bob");
    // An item with empty properties is dropped with an error, and a category left without items
    // gives no stacks rather than an empty one.
    EXPECT_TRUE(Stacks("SHELVES").empty());
    EXPECT_EQ(Log.TakeErrors("Inventory item ghost-1 empty properties."), 1);
}

TEST_F(BackpackStorageTest, SubtypesAndTheirCategoriesKeepTheBackendsOrder) {
    // WALL comes first because b does. It joins b and a in the order of the reply and counts 1 + 4
    // = 5. Sneakers come last, although the reply does not list them.
    Backend.On("me/avatar_item_categories").Answer(200, R"({"avatarItemCategories": [
        {"id": "b", "subtype": "WALL", "type": "GALLERY", "itemCount": 1},
        {"id": "shelves", "subtype": "FURNITURE", "type": "GALLERY", "itemCount": 2},
        {"id": "a", "subtype": "WALL", "type": "GALLERY", "itemCount": 4}]})");
    const auto subtypes = Await(Backpack.GetSubTypes({}, {}));
    ASSERT_EQ(subtypes.size(), 3u);
    EXPECT_EQ(std::tuple(subtypes[0].Id, subtypes[0].Categories, subtypes[0].ItemsCount),
              std::tuple("WALL", std::vector<std::string>{"b", "a"}, 5));
    EXPECT_EQ(subtypes[1].Id, "FURNITURE");
    EXPECT_EQ(subtypes[2].Id, "SNEAKERS");
}

TEST_F(BackpackStorageTest, AFailedReadIsNotCached) {
    // One request fails per case, after leaving the gallery so that nothing cached can hide the
    // failure. Both categories have a pair in their first stack, the twins or the oaks, so one
    // expected count serves all four cases.
    const std::pair<const char*, const char*> cases[] = {{"afterId", SneakerCategoryName},
                                                         {"shelf/avatar_items", "SHELVES"},
                                                         {"unseen_avatar_items", "SHELVES"},
                                                         {"avatar_item_templates", "SHELVES"}};
    for (const auto& [request, category] : cases) {
        LeaveGallery();
        Backend.On(request).Answer(500);
        EXPECT_ANY_THROW(Stacks(category)) << request;
        Backend.Heal();
        // The retry belongs to the same visit, so a failure that had been kept would show here.
        EXPECT_EQ(Stacks(category).at(0).Count(), 2) << request;
    }
    Backend.On("").Answer(500);
    EXPECT_ANY_THROW(Await(Backpack.GetSubTypes({}, {})));
    EXPECT_TRUE(Await(Backpack.UnseenItems({})));
    Log.TakeErrors();
}

TEST_F(BackpackStorageTest, AReadThatOutlivesItsVisitIsCancelledWithoutAWord) {
    auto& slow = Backend.On("shelf/avatar_items").Stall();
    const auto late = Backpack.GetItemsByCategory("SHELVES", 0, {}, {});
    // The request must have reached the backend before the visit ends; otherwise the test would
    // cancel a read that had not begun.
    StepUntil([&] { return slow.Hits() == 1; });
    LeaveGallery();
    slow.Release();
    EXPECT_THROW(Await(late), engine::OperationCanceled);
    // The streamed text is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(Log.Errors().empty()) << Log.Errors().front();
    EXPECT_EQ(Stacks("SHELVES").at(0).Count(), 2);
}

TEST_F(BackpackStorageTest, ReadingEverythingDoublesNoStack) {
    // Fills the stacks first, so that reading everything meets sneakers that are already known.
    Stacks(SneakerCategoryName);
    const AvatarItemsData all = Await(Backpack.GetItems(0, {}));
    EXPECT_EQ(all.Items.size(), 2u);
    // All 28 sneakers are here, the NFT included, and twins are counted singly.
    EXPECT_EQ(all.Items.Find(SneakerCategoryName)->size(), 28u);
    EXPECT_EQ(Stacks(SneakerCategoryName).size(), 26u);
    EXPECT_EQ(Await(Backpack.GetItemById("oak-2", {}))->Brand(), "Nordvik");
    // Templates cover the catalogue and not just what Ann owns: ghost is among the three.
    EXPECT_EQ(Await(Backpack.GetTemplates({})).Templates.size(), 3u);
    EXPECT_EQ(Await(Backpack.GetItemTemplateById("oak", {}))->Title(), "Nordvik");
}

using BackpackSubtypeIcons = EngineTest;

TEST_F(BackpackSubtypeIcons, AnUnknownSubtypeHasNoIconAndNoOrder) {
    const auto icons = engine::LoadAsset<BackpackSubtypesAssetProvider>("config/backpack_subtypes");
    icons->Init();
    EXPECT_EQ(Await(icons->GetOrderByIdAsync("DECOR", {})), 3);
    EXPECT_EQ(Await(icons->GetOrderByIdAsync("HATS", {})), -1);
    // The answer keeps one place per id, with null where the id is empty or unknown, so callers
    // can match by index.
    const auto sprites = Await(icons->GetSpritesByIdsAsync({"SNEAKERS", "", "HATS"}, {}));
    EXPECT_TRUE(sprites.at(0)->FirstSprite());
    EXPECT_FALSE(sprites.at(1) || sprites.at(2));
    // Each tab animates a sequence of its own.
    const auto again = Await(icons->GetSpriteByIdAsync("SNEAKERS", {}));
    EXPECT_NE(again, sprites.at(0));
    EXPECT_EQ(again->FirstSprite(), sprites.at(0)->FirstSprite());
}

} // namespace
} // namespace velmora::test
