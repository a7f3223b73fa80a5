/*
 * Drives the backpack window by taps and drags and reads its cells back, while the test plays the
 * part that supplies the data. Opening the window sets off a chain: it gets the subtypes, choosing
 * one brings its categories, and a category's request for items is recorded in `Requests` and
 * answered from `Items`. The handlers read the fixture's members when they are called, so a test
 * can change what the window gets between two openings. A last test checks the item filter without
 * any window.
 */
#include "backpack_fixture.h"

#include "core/global_event_service.h"
#include "screens/backpack/backpack_window.h"
#include "screens/backpack/inventory_item_filter.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

class BackpackWindowTest : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        Window().Opened.Add(this, [this] { Window().AddSubtypes(Subtypes); });
        // An id missing from `Categories` gets an empty list here, which the test of an unknown
        // subtype relies on.
        Window().SubtypeSelectedEvent.Add(this, [this](std::string id) { Window().AddNewCategories(Categories[id]); });
        Window().LazyLoadingNeedNewItemsEvent.Add(this, [this](std::string category) {
            Requests.push_back(category);
            // An empty list would be an answer that says there are no items; without an answer the
            // window goes on loading.
            if (Items.contains(category))
                Window().AddLazyItems(Items[category], category);
        });
    }

    static IBackpackWindowController& Window() { return Resolve<IBackpackWindowController>(); }
    static GlobalEventService& GlobalEvents() { return Resolve<GlobalEventService>(); }

    static AvatarItemCategoryData Category(const std::string& name, int order, int count = 1) {
        return {.Id = name + "-id", .ItemsCount = count, .Name = name, .Order = order, .Title = name};
    }
    /// Named "s100", "s101" and so on.
    std::vector<BackpackItemPtr> Sneakers(int count, const std::string& prefix = "s") const {
        // Starting at 100 keeps the numbers three digits long, so text order and number order
        // agree.
        std::vector<BackpackItemPtr> sneakers;
        for (int number = 100; number < 100 + count; ++number)
            sneakers.push_back(Sneaker(prefix + std::to_string(number)));
        return sneakers;
    }
    std::vector<BackpackItemData> Singles(int count) const {
        const auto sneakers = Sneakers(count);
        // The list is handed over backwards, s142 first for 43 items, while the tests expect s100
        // at the front: the window has to sort.
        return std::vector<BackpackItemData>(sneakers.rbegin(), sneakers.rend());
    }

    void Open() {
        // The task is kept, not awaited, as it ends only when the window closes or an item is
        // chosen.
        Result = Window().OpenPopUpAsync({}, Resolve<IUILayoutActor>().MainLayer(), {});
        StepSeconds(0.4f);
    }
    void Close() {
        Tap("BackpackClose");
        EXPECT_FALSE(Await(Result));
    }
    /// The descriptions of the page's cells.
    std::vector<std::string> Page() {
        std::vector<std::string> page;
        for (const SeenObject& text : FindAll("Face/Description"))
            page.push_back(*text.Text);
        return page;
    }
    /// Drags the grid on until the page turns, or it is clear that it will not.
    void Pull(int direction) {
        const auto before = Page();
        // Six drags without a change count as a page that stays, as when pulling back from the
        // first page.
        for (int drag = 0; drag < 6 && Page() == before; ++drag) {
            Drag({900, direction > 0 ? 700.0f : 180.0f}, {900, direction > 0 ? 180.0f : 700.0f});
            StepSeconds(0.5f);
        }
    }
    void TapTab(const char* name, size_t index) { Tap(FindAll(name).at(index)); }

    std::vector<BackpackSubtypeData> Subtypes{{.Id = "FURNITURE", .DisplayName = "Furniture"},
                                              {.Id = "SNEAKERS", .DisplayName = "Kicks"}};
    // The tabs follow `Order`, not this sequence: 3, 7 and 9 put Plain at index 0, Rare at 1 and
    // None at 2.
    std::map<std::string, std::vector<AvatarItemCategoryData>> Categories{
        {"SNEAKERS", {Category("Rare", 7), Category("Plain", 3), Category("None", 9, 0)}},
        {"FURNITURE", {Category("Sofas", 1), Category("Chairs", 2)}}};
    /// A category that is missing here gets no answer.
    std::map<std::string, std::vector<BackpackItemData>> Items{
        {"Plain", Singles(43)}, {"Sofas", Singles(2)}, {"Chairs", Singles(3)}};
    std::vector<std::string> Requests;
    engine::Task<std::optional<BackpackItemPtr>> Result;
};

TEST_F(BackpackWindowTest, PullingPastAnEndTurnsThePage) {
    Open();
    // 43 items make pages of 21, 21 and 1, which start at s100, s121 and s142.
    EXPECT_EQ(Page().size(), 21u);
    Pull(-1);
    EXPECT_EQ(Page().front(), "s100");
    Pull(+1);
    EXPECT_EQ(Page().front(), "s121");
    EXPECT_TRUE(ShowsText("s121"));
    Pull(+1);
    Pull(+1);
    EXPECT_THAT(Page(), ElementsAre("s142"));
    Pull(-1);
    EXPECT_TRUE(ShowsText("s141")) << "The page before opens at its bottom";

    // The button leads to the top of the current page, not to the first page.
    Tap("BackpackTop");
    StepSeconds(1);
    EXPECT_TRUE(ShowsText("s121"));
    EXPECT_FALSE(IsShown("BackpackTop"));
    Pull(-1);
    EXPECT_EQ(Page().front(), "s100");
    EXPECT_THAT(Requests, ElementsAre("Plain"));
}

TEST_F(BackpackWindowTest, OnePageStaysPutWhileTheWayBackFollowsTheGrid) {
    // This fills exactly one page, so no second one may appear. The pull still scrolls the grid,
    // which brings up the button to the top.
    Items["Plain"] = Singles(21);
    Open();
    Pull(+1);
    EXPECT_EQ(Page().size(), 21u);
    EXPECT_EQ(Page().front(), "s100");
    EXPECT_TRUE(IsShown("BackpackTop"));
    Pull(-1);
    EXPECT_EQ(Page().front(), "s100");
    EXPECT_FALSE(IsShown("BackpackTop"));
}

TEST_F(BackpackWindowTest, AShorterListTakesThePageCounterAlong) {
    Items["Rare"] = Singles(22);
    Open();
    Pull(+1);
    Pull(+1);
    // Plain stands on its third page, but Rare's 22 items make only two, so the window falls back
    // to the second, which holds s121 alone.
    TapTab("CategoryTab", 1);
    EXPECT_THAT(Page(), ElementsAre("s121"));
    Pull(-1);
    EXPECT_EQ(Page().front(), "s100");
}

TEST_F(BackpackWindowTest, AStackOpensOnItsFirstPageAndBackReturnsToTheSamePlace) {
    // The stack holds s127-100 to s127-122, and its pin is expected on the second page, among the
    // cells from s121 on.
    Items["Plain"].emplace_back(Sneakers(23, "s127-"));
    Open();
    Pull(+1);
    // Scrolling within the page gives the way back a position to restore besides the page number.
    Drag({900, 600}, {900, 300});
    StepSeconds(0.5f);
    const SeenObject pin = Find("CounterPin/Counter");
    EXPECT_EQ(pin.Text, "23");

    Tap(pin);
    EXPECT_EQ(Page().front(), "s127-100");
    EXPECT_FALSE(IsShown("CategoryTab"));
    EXPECT_TRUE(FindAll("CounterPin").empty());
    Pull(+1);
    EXPECT_THAT(Page(), ElementsAre("s127-121", "s127-122"));
    Pull(-1);

    Tap("BackpackBack");
    StepSeconds(0.5f);
    EXPECT_EQ(Page().front(), "s121");
    EXPECT_NEAR(Find("CounterPin/Counter").Rect.y, pin.Rect.y, 1);

    Tap(pin);
    Tap(FindText("s127-107"));
    EXPECT_EQ((*Await(Result))->Id(), "s127-107");
    // Reopening leads to the list's second page, not into the stack the item was chosen from.
    Open();
    EXPECT_EQ(Page().front(), "s121");
    EXPECT_FALSE(IsShown("BackpackBack"));
}

TEST_F(BackpackWindowTest, ASubtypeCanBeChosenFromInsideAStack) {
    Items["Plain"] = {BackpackItemData(Sneakers(3))};
    Open();
    Tap("BackpackCell");
    TapTab("SubtypeTab", 1);
    EXPECT_EQ(Page().size(), 2u);
    // Back does not return to Plain: it asks for Sofas a second time and stays with Furniture.
    Tap("BackpackBack");
    EXPECT_TRUE(ShowsText("Furniture"));
    EXPECT_THAT(Requests, ElementsAre("Plain", "Sofas", "Sofas"));
}

TEST_F(BackpackWindowTest, ReopensWhereItWasLeftWhileThatStillExists) {
    Open();
    TapTab("SubtypeTab", 1);
    TapTab("CategoryTab", 1);
    // Tapping the chosen tab again requests nothing. The later requests trace the fallback: Chairs
    // on reopening, Sofas once Chairs is gone, Plain once all of Furniture is gone.
    TapTab("CategoryTab", 1);
    Close();
    Open();
    Close();
    Categories["FURNITURE"].pop_back();
    Open();
    Close();
    Subtypes.erase(Subtypes.begin());
    Open();
    EXPECT_THAT(Requests, ElementsAre("Plain", "Sofas", "Chairs", "Chairs", "Sofas", "Plain"));
}

TEST_F(BackpackWindowTest, SaysSoWhenThereIsNothingToShow) {
    const auto expectEmpty = [this](const char* what) {
        EXPECT_TRUE(ShowsText("You have no items here")) << what;
        EXPECT_TRUE(Page().empty()) << what;
        Close();
    };
    Open();
    // None counts 0 items, so it shows as empty without a request. The next part counts 1 item,
    // asks for it and gets an empty list.
    TapTab("CategoryTab", 2);
    Screenshot("backpack_empty");
    expectEmpty("a category that counts no items");
    EXPECT_THAT(Requests, ElementsAre("Plain"));

    Categories["SNEAKERS"] = {Category("Plain", 1)};
    Items["Plain"].clear();
    Open();
    expectEmpty("an empty list");

    Subtypes = {{.Id = "UNHEARD_OF"}};
    Open();
    expectEmpty("an unknown subtype without categories");

    Subtypes.clear();
    Open();
    expectEmpty("no subtypes");
}

TEST_F(BackpackWindowTest, OnlyALoadThatIsUnderWayKeepsItOpen) {
    Open();
    // Rare has no entry in `Items`, so its request stays unanswered and the window keeps loading.
    TapTab("CategoryTab", 1);
    Window().AddLazyItems(Singles(5), "Plain");
    EXPECT_TRUE(Page().empty()) << "An answer for another category";
    Tap("BackpackClose");
    StepSeconds(0.4f);
    Screenshot("backpack_loading");
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(GlobalEvents().BackpackWindowCurrentlyLoading());

    Window().ShowLoadingFailure();
    Step();
    EXPECT_TRUE(ShowsText("We couldn’t load your items"));
    Close();

    // The window reopens on Rare and loads again. Closing it from code works even so, and answers
    // that come afterwards must create no objects.
    Open();
    Await(Window().ClosePopUpAsync({}));
    EXPECT_FALSE(GlobalEvents().BackpackWindowCurrentlyLoading());
    const auto objects = Stats().objects;
    Window().AddLazyItems(Singles(21), "Rare");
    Window().AddSubtypes(Subtypes);
    EXPECT_EQ(Stats().objects, objects);
    EXPECT_FALSE(Window().IsLoading());
}

TEST_F(BackpackWindowTest, HoldsThePanelLockAndMakesWayForTheChat) {
    std::string heard;
    engine::Ref<ILockPanelItem> holder;
    GlobalEvents().OnGalleryBackpackOpened.Add(this, [&](ILockPanelItem& item) { heard += "locked ", holder = item; });
    GlobalEvents().OnGalleryBackpackClosed.Add(this, [&] { heard += "unlocked "; });
    Open();
    // Opening an open window announces the lock again, but must not double the tabs, and closing
    // announces the unlock once.
    Open();
    Pull(+1);
    EXPECT_EQ(FindAll("SubtypeTab").size(), 2u);
    GlobalEvents().TriggerOnChatOpened(*holder);
    EXPECT_FALSE(Await(Result));
    // The window is closed by now, so hearing of the chat again must not unlock a second time.
    GlobalEvents().TriggerOnChatOpened(*holder);
    EXPECT_EQ(heard, "locked locked unlocked ");
}

TEST(InventoryItemFilter, PassesAKindOnlyWithAllOfItsBits) {
    using namespace GalleryInventoryItemMapper;
    using Filter = GalleryInventoryItemFilter;
    EXPECT_TRUE(CheckItemTypeByFilter(GalleryItemType::Window, Filter::Room));
    // The filter leaves pictures out, so the picture bit alone gets the combination refused,
    // whatever the sneaker bit says.
    EXPECT_FALSE(
        CheckItemTypeByFilter(GalleryItemType::Sneakers | GalleryItemType::Picture, Filter::AllWithoutPictures));
    EXPECT_EQ(FilterOf(GalleryItemType::Decor), Filter::Furniture);
    // A window item has no filter of its own, although Room lets it through.
    EXPECT_FALSE(FilterOf(GalleryItemType::Window));
}

} // namespace
} // namespace velmora
