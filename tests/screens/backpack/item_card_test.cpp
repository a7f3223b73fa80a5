/*
 * Drives the backpack's item card, its cell factory and its stat row on a running module, and
 * checks texts, events and counts of live objects. Tests of the card first call Open and then hand
 * over an item, mostly through Show, which returns once the picture's loader is hidden. Counters
 * from Stats() are compared with an earlier reading, so what matters is the difference and not the
 * absolute number.
 */
#include "backpack_fixture.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/templates.h"
#include "screens/backpack/actors_factory.h"
#include "screens/backpack/item_info_stat_actor.h"
#include "screens/backpack/item_info_window.h"

namespace velmora {
namespace {

class ItemCardTest : public BackpackFixture {
protected:
    static IGalleryItemInfoWindowController& Card() { return Resolve<IGalleryItemInfoWindowController>(); }

    // The task of the opening is dropped, so stepping the clock by 0.4 s stands in for awaiting
    // it.
    void Open() {
        Card().OpenPopUpAsync(None::Value, Resolve<IUILayoutActor>().ForegroundLayer(), {}).Forget();
        StepSeconds(0.4f);
    }
    // Waits for the picture, so a test that stalls a download has to call SetItemInfo itself or it
    // would wait here in vain.
    void Show(BackpackItemPtr item) {
        Card().SetItemInfo(std::move(item));
        WaitUntilHidden("Picture/Loader");
    }
};

TEST_F(ItemCardTest, ShowsOneSneakerWithItsFigures) {
    const auto sneaker = Sneaker("Baseline Low\nEmber", "court-ember.png");
    sneaker->Values.Tier = 2;
    sneaker->SneakerValues.Condition = 87.5f;
    sneaker->SneakerValues.MaxBoostRate = 1500;
    sneaker->SneakerValues.Stats.Durability = 120;
    Open();
    // Another sneaker goes first, so the single cell and the texts below show that the second item
    // replaced it.
    Show(Sneaker("Another", "court-iris.png"));
    Show(sneaker);
    // An item that is no sneaker leaves the card as it was: the expectations that follow still
    // find the sneaker's figures.
    Card().SetItemInfo(std::make_shared<AvatarItemData>());
    Step();

    EXPECT_EQ(FindAll("BackpackCell").size(), 1u);
    for (const char* text : {"Arvo Court", "Ember", "87.5%", "1.5K", "120"})
        EXPECT_TRUE(ShowsText(text)) << text;
    // A condition of 87.5 out of 100 fills 0.875 of the bar. Comparing two widths keeps the check
    // independent of the screen's size.
    EXPECT_NEAR(Find("ConditionBar/Fill").Rect.width / Find("ConditionBar").Rect.width, 0.875f, 0.002f);
    Screenshot("item_card");

    // The same object comes back with changed fields, so the card has to read it again although
    // the pointer is equal.
    sneaker->Values.IsNft = true;
    sneaker->SneakerValues.Stats.SneakerImageUrl = Backend.PictureUrl("court-gilded.png");
    Show(sneaker);
    EXPECT_TRUE(ShowsText("NFT"));
    Resize(kNotched);
    Screenshot("item_card_notched");
    Resize(kPortrait);
    Screenshot("item_card_portrait");
}

TEST_F(ItemCardTest, ReportsItsButtonsOnceAndStartsClean) {
    // One string checks order and number together: a button reported twice would give "again
    // again".
    std::string heard;
    Card().TryAgainEvent.Add(this, [&] { heard += "again "; });
    Card().CloseClickedEvent.Add(this, [&] { heard += "clicked "; });
    Card().Closing.Add(this, [&] { heard += "closing"; });
    Open();
    Open();
    Card().ShowTryAgain();
    Tap("ItemCardTryAgain");
    Screenshot("item_card_try_again");
    // Two calls for the loader may add one tween between them, and closing the card has to end
    // that one too.
    const auto tweens = Stats().tweens;
    Card().ShowItemLoader(0.3f);
    Card().ShowItemLoader(0.3f);
    EXPECT_EQ(Stats().tweens, tweens + 1);
    Tap("ItemCardClose");
    WaitUntilHidden("ItemCardClose");
    EXPECT_EQ(heard, "again clicked closing");
    EXPECT_EQ(Stats().tweens, tweens);

    // An item that arrives while the card is closed must not appear at the next opening.
    Card().SetItemInfo(Sneaker("Late"));
    Open();
    for (const char* leftover : {"ItemCardTryAgain", "ItemCardLoader", "BackpackCell"})
        EXPECT_FALSE(IsShown(leftover)) << leftover;
}

TEST_F(ItemCardTest, LetsGoOfItsPictureAlsoWhenThatIsStillOnItsWay) {
    Open();
    Show(Sneaker("Shown", "court-ember.png"));
    const auto withOne = Stats().textures;

    auto& slow = Backend.On("court-iris").Stall();
    Card().SetItemInfo(Sneaker("Slow", "court-iris.png"));
    // Once the request for the new picture is out, the old one is already released, hence one
    // texture fewer.
    StepUntil([&] { return slow.Hits() == 1; });
    EXPECT_EQ(Stats().textures, withOne - 1);

    // The same cell goes on to another sneaker, while the room asks for the first one's picture too.
    IBackpackStorage& storage = Resolve<IBackpackStorage>();
    // This is a second claim on the stalled picture, given back below by ReleaseIcon. If the
    // cell's abandoned request kept a claim of its own, the count would end at withOne + 1.
    const auto forTheRoom = storage.GetIcon(Backend.PictureUrl("court-iris.png"), {});
    Show(Sneaker("Shown", "court-ember.png"));
    slow.Release();
    ASSERT_TRUE(Await(forTheRoom));
    storage.ReleaseIcon(Backend.PictureUrl("court-iris.png"));
    Settle();
    EXPECT_EQ(Stats().textures, withOne);

    Await(Card().ClosePopUpAsync({}));
    EXPECT_EQ(Stats().textures, withOne - 1);
}

TEST_F(ItemCardTest, LeavesAPictureOfTheNextGalleryAlone) {
    Open();
    Show(Sneaker("Shown", "court-ember.png"));
    auto& storage = dynamic_cast<BackpackStorage&>(Resolve<IBackpackStorage>());
    // The card still shows a picture from before the clearing, and the same address is then loaded
    // anew. Closing the card must not count against the new one.
    storage.ClearCache();
    const SpriteSequencePtr inTheRoom = Await(storage.GetIcon(Backend.PictureUrl("court-ember.png"), {}));
    Await(Card().ClosePopUpAsync({}));
    EXPECT_FALSE(inTheRoom->FirstSprite()->Texture()->IsDestroyed());
}

TEST_F(ItemCardTest, CellsComeFromAndGoBackToThePoolOfTheirKind) {
    auto& factory = Resolve<IBackpackWindowActorsFactory>();
    const auto nft = Sneaker("nft");
    nft->Values.IsNft = true;
    const auto chair = std::make_shared<AvatarItemData>();
    chair->Values.Template = std::make_shared<AvatarItemTemplateData>();
    const BackpackItemData stacks[] = {BackpackItemData(nft), BackpackItemData(Sneaker("plain")),
                                       BackpackItemData(chair)};
    // Gives one cell per stack in the order NFT sneaker, plain sneaker, other item. The factory
    // gets pointers into the array, which outlives the cells.
    const auto take = [&] {
        std::vector<engine::Ref<IBackpackWindowItemActor>> cells;
        for (const BackpackItemData& stack : stacks)
            cells.push_back(factory.CreateBackpackItemActor(&stack, true, true));
        return cells;
    };
    const auto multiplier = [](const auto& cell) {
        return cell->Transform().Owner().template RequireComponent<engine::Image>().PixelsPerUnitMultiplier();
    };

    const auto objects = Stats().objects;
    const auto cells = take();
    EXPECT_EQ(Stats().objects, objects) << "The pools are filled in advance";
    EXPECT_TRUE(cells[0].As<IBackpackWindowSneakerNftItemActor>());
    EXPECT_FALSE(cells[1].As<IBackpackWindowSneakerNftItemActor>());
    EXPECT_FALSE(cells[2].As<IBackpackWindowSneakerItemActor>());
    EXPECT_EQ(multiplier(cells[1]), 1);
    EXPECT_EQ(multiplier(cells[2]), 4);
    for (const auto& cell : cells)
        factory.ReleaseBackpackItemActor(cell);
    // Equality needs each released cell to be the next one that its own pool hands out.
    EXPECT_EQ(take(), cells);
    EXPECT_FALSE(factory.CreateBackpackItemActor(nullptr, true, true));
}

TEST_F(ItemCardTest, AStatLightsTheBarsThatItReaches) {
    engine::MountAssetFile("stat.json", R"({"name": "Stat", "rect": {}, "components": {"Text": {},
        "GalleryItemInfoWindowStatActor": {"_activeSprite": "art/ui/bar", "_barParent": "#", "_title": "#"}},
        "children": [{"name": "1", "rect": {}, "components": {"Image": {}}}, {"name": "2", "rect": {}, "components": {"Image": {}}},
                     {"name": "3", "rect": {}, "components": {"Image": {}}}, {"name": "4", "rect": {}, "components": {"Image": {}}}]})");
    const auto stat = engine::Instantiate<GalleryItemInfoWindowStatActor>("stat");
    // Each of the four bars stands for a quarter: 0.25 just reaches the first and 0.24 reaches
    // none. The full value comes first, so the later ones also have to switch bars off.
    for (const auto& [value, expected] : {std::pair{1.0f, "####"}, {0.25f, "#..."}, {0.24f, "...."}}) {
        stat->SetStat(value);
        std::string bars;
        for (const auto& bar : stat->Owner().GetComponentsInChildren<engine::Image>())
            bars += bar->Sprite() ? '#' : '.';
        EXPECT_EQ(bars, expected);
    }
}

} // namespace
} // namespace velmora
