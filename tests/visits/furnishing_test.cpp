#include "support/visit_test.h"

namespace velmora {
namespace {

/// Furnishing from the backpack, by touch. After `PanToTheEmptyWall`, the screen shows the room's bare right half, with
/// the edge of the sideboard on the left.
class FurnishingVisitTest : public VisitTest {
protected:
    // The window's title for each subtype.
    static constexpr const char* Sneakers = "Sneakers";
    static constexpr const char* Furniture = "Furniture";
    static constexpr const char* Art = "Art";
    static constexpr const char* Decor = "Decor";
    static constexpr const char* Architecture = "Architecture";
    static constexpr const char* Styles = "Styles";

    /// Where a tap on bare floor lands: the floor takes sneakers and decor items.
    static constexpr Point kBareFloor{1000, 670};

    void PanToTheEmptyWall() {
        Drag({1100, 300}, {100, 300});
        Settle();
    }

    struct Dropped {
        std::string Sneaker;
        test::TestBackend::Rule& Picture;
    };
    /// From the editor: chooses a sneaker of `model`'s and taps the bare floor by the empty wall for it, with its
    /// picture held once it is asked for.
    Dropped DropWithItsPictureHeld(const std::string& model) {
        PanToTheEmptyWall();
        Tap("EditorInventory");
        std::string sneaker = Choose(Sneakers, "Sneakers", model);
        WaitUntilShown("BackpackDrop");
        auto& picture = Backend().On("pictures/" + model).Stall();
        Tap(kBareFloor);
        StepUntil([&] { return picture.Hits() > 0; }, "the sneaker's picture to be asked for");
        return {std::move(sneaker), picture};
    }

    /// A cell on the page that shows one of `model`'s, such as "sofa-teal".
    SeenObject Cell(const std::string& model) {
        const std::string mark = "_" + Owner + "-" + model + "-";
        std::optional<SeenObject> found;
        StepUntil(
            [&] {
                for (const SeenObject& cell : FindAll("BackpackCell"))
                    if (cell.Path.find(mark) != std::string::npos)
                        return found = cell, true;
                return false;
            },
            "a cell of " + model);
        return *found;
    }
    /// The tabs show only icons, so this goes along them until the title says `subtype`.
    void SelectSubtype(const std::string& subtype) {
        const auto isShown = [&] {
            return std::ranges::equal(*Find("BackpackTitle").Text, subtype,
                                      [](char a, char b) { return std::toupper(a) == std::toupper(b); });
        };
        StepUntil([&] { return !FindAll("SubtypeTab").empty(); }, "the subtypes");
        const auto tabs = FindAll("SubtypeTab");
        for (size_t tab = 0; tab < tabs.size() && !isShown(); ++tab) {
            Tap(tabs[tab]);
            Settle();
        }
        ASSERT_TRUE(isShown()) << subtype;
    }
    /// In the open backpack, picks one of `model`'s, opening its stack if it has one. Answers the item's id.
    std::string Choose(const std::string& subtype, const std::string& category, const std::string& model) {
        SelectSubtype(subtype);
        Tap(FindText(category));
        Settle();
        SeenObject cell = Cell(model);
        Tap(cell);
        Settle();
        if (IsShown("BackpackClose")) {
            cell = Cell(model);
            Tap(cell);
        }
        // Cells are named "<index>_<item id>".
        const size_t end = cell.Path.rfind("/Face/");
        const size_t begin = cell.Path.find('_', cell.Path.rfind('/', end - 1)) + 1;
        return cell.Path.substr(begin, end - begin);
    }

    /// Drags an object of the room so that its rectangle's corner comes to `to`.
    void MoveTo(const std::string& id, Point to) {
        const SeenObject item = FindItem(id);
        Hold(item);
        VisitTest::MoveTo(item.Center() + (to - Point{item.Rect.x, item.Rect.y}));
        Release();
        Settle();
    }

    std::string Owner = "mika";
};

enum class Entry { BackpackButton, TappedSlot };

class FurnishingTest : public FurnishingVisitTest, public testing::WithParamInterface<Entry> {
protected:
    /// Opens the backpack the way the test is about; `slot` is where a tap on a slot would go.
    void OpenBackpack(Point slot = kBareFloor) {
        if (GetParam() == Entry::BackpackButton)
            Tap("EditorInventory");
        else
            Tap(slot);
        WaitUntilShown("BackpackClose");
    }

    /// An object that arrives at the screen's middle, dragged to its place. Nothing overlaps any more.
    std::string PlaceObject(const std::string& subtype, const std::string& category, const std::string& model,
                            std::optional<Point> to) {
        OpenBackpack();
        std::string id = Choose(subtype, category, model);
        StepUntil([&] { return HasItem(id); }, id + " in the room");
        Settle();
        if (to)
            MoveTo(id, *to);
        EXPECT_TRUE(IsShown("EditorBack")) << id << " overlaps something";
        return id;
    }

    /// An item for a slot, which is tapped before the backpack opens, or after a choice from the button.
    std::string PlaceInSlot(const std::string& subtype, const std::string& category, const std::string& model,
                            Point slot) {
        OpenBackpack(slot);
        std::string id = Choose(subtype, category, model);
        if (GetParam() == Entry::BackpackButton) {
            // The slots that take it flash, and the backpack is still offered to cancel.
            WaitUntilShown("BackpackDrop");
            Tap(slot);
        }
        StepUntil([&] { return HasItem(id); }, id + " in its slot");
        WaitUntilShown("EditorBack");
        Settle();
        return id;
    }

    std::string ApplyStyle(const std::string& category, const std::string& model) {
        OpenBackpack();
        std::string id = Choose(Styles, category, model);
        WaitUntilShown("EditorBack");
        Settle();
        return id;
    }
};

TEST_P(FurnishingTest, EveryKindAndStyleIsPlacedSavedAndFoundInTheNextVisit) {
    Edit();
    PanToTheEmptyWall();
    const std::string niche = PlaceObject(Architecture, "Niches", "alcove", Point{130, -5});
    const std::string window = PlaceObject(Architecture, "Windows", "arched-window", Point{760, 195});
    const std::string frame = PlaceObject(Art, "Frames", "landscape-frame", Point{217, 90});
    const std::string shelf = PlaceObject(Furniture, "Shelves", "short-ledge-oak", Point{260, 420});
    const std::string graffiti = PlaceObject(Art, "Graffiti", "fresh-tag", Point{1030, 40});
    const std::string sofa = PlaceObject(Furniture, "Sofas", "sofa-teal", Point{140, 458});
    const std::string lamp = PlaceObject(Decor, "Lights", "floor-lamp", Point{580, 298});
    const std::string recess = PlaceObject(Architecture, "Niches", "arch-recess", std::nullopt);
    Screenshot("furnishing-furnished");

    const SeenObject sofaSeen = FindItem(sofa), frameSeen = FindItem(frame), shelfSeen = FindItem(shelf);
    const std::string sneaker = PlaceInSlot(Sneakers, "Sneakers", "court-chalk", sofaSeen.Center() + Point{35, -22});
    const std::string picture = PlaceInSlot(Art, "Prints", "dunes", frameSeen.Center());
    const std::string decorItem = PlaceInSlot(Decor, "Plants", "succulent", shelfSeen.Center() + Point{0, -30});

    const Rgba bareWall = PixelAt({1000, 560});
    const std::string wall = ApplyStyle("Walls", "panelled-wall-midnight");
    const std::string floor = ApplyStyle("Floors", "terrazzo-blush");
    const std::string view = ApplyStyle("Views", "coast-evening");
    const Rgba styledWall = PixelAt({1000, 560});
    EXPECT_NE(styledWall, bareWall);
    Screenshot("furnishing-styled");
    SaveAndLeave();

    const std::vector<std::string> objects{niche, window, frame, shelf, graffiti, sofa, lamp, recess};
    auto stored = StoredItems();
    for (const std::string& id : objects)
        EXPECT_TRUE(stored.contains(id)) << id;
    for (const std::string& id : {wall, floor, view})
        EXPECT_TRUE(stored.contains(id)) << id;
    EXPECT_EQ(stored[sneaker]["parentId"].AsText(), sofa);
    EXPECT_EQ(stored[picture]["parentId"].AsText(), frame);
    EXPECT_EQ(stored[decorItem]["parentId"].AsText(), shelf);

    Edit();
    for (const std::string& id : objects)
        EXPECT_TRUE(HasItem(id)) << id;
    for (const std::string& id : {sneaker, picture, decorItem})
        EXPECT_TRUE(HasItem(id)) << id;
    PanToTheEmptyWall();
    EXPECT_EQ(PixelAt({1000, 560}), styledWall);
    Screenshot("furnishing-next-visit");
}

INSTANTIATE_TEST_SUITE_P(From, FurnishingTest, testing::Values(Entry::BackpackButton, Entry::TappedSlot),
                         [](const auto& info) {
                             return info.param == Entry::BackpackButton ? "TheBackpackButton" : "ATappedSlot";
                         });

TEST_F(FurnishingVisitTest, ACancelledPlacementPlacesNothingAndLeavesTapsWorking) {
    Edit();
    const SeenObject sofa = FindItem("mika-sofa-terracotta-1");
    const Point freeOnTheSofa = sofa.Center() + Point{-30, -22};
    TakeStory();
    Tap("EditorInventory");
    const std::string sneaker = Choose(Sneakers, "Sneakers", "court-chalk");
    // It waits for a slot with the backpack offered to take it back.
    WaitUntilShown("BackpackDrop");
    Screenshot("furnishing-waiting-for-a-slot");
    Tap("BackpackDrop");
    WaitUntilShown("BackpackClose");
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");
    Settle();
    EXPECT_FALSE(HasItem(sneaker));
    EXPECT_EQ(TakeStory(),
              (Texts{"backpack_opened", "item_backpack_selected", "item_place_cancel_btn_clicked", "scr_opened"}));

    Tap(freeOnTheSofa);
    WaitUntilShown("BackpackClose");
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");
    Tap(FindItem(kSneaker));
    WaitUntilShown("ItemCardClose");
    Tap("ItemCardClose");
    WaitUntilHidden("ItemCardClose");
    SaveAndLeave();
    EXPECT_FALSE(StoredItems().contains(sneaker));
}

TEST_F(FurnishingVisitTest, ASneakerOnItsWayToItsSlotIsNotOfferedAgain) {
    Edit();
    const auto [sneaker, picture] = DropWithItsPictureHeld("court-dune");

    // While it is on its way, the button has nothing to take back, and the backpack stays shut. Had it opened, it
    // would have offered the same sneaker, for a second place.
    Tap("BackpackDrop");
    Settle();
    EXPECT_FALSE(IsShown("BackpackClose"));
    if (IsShown("BackpackClose")) {
        EXPECT_EQ(Choose(Sneakers, "Sneakers", "court-dune"), sneaker);
        WaitUntilShown("BackpackDrop");
        Tap(kBareFloor + Point{-300, 0});
    }
    picture.Release();
    StepUntil([&] { return HasItem(sneaker); }, "the sneaker on the floor");
    WaitUntilShown("EditorBack");
    Settle();
    SaveAndLeave();
    // Which also finds an id that is stored twice.
    EXPECT_TRUE(StoredItems().contains(sneaker));
}

TEST_F(FurnishingVisitTest, ASneakerOnItsWayAsTheHostOpensAnotherGalleryIsLeftOutWithoutAnError) {
    Edit();
    const auto [sneaker, picture] = DropWithItsPictureHeld("court-dune");

    Request(VisitMode::Preview, "noor");
    WaitUntilShown("PreviewBack");
    picture.Release();
    Settle();
    EXPECT_FALSE(HasItem(sneaker));
}

TEST_F(FurnishingVisitTest, APlayerWithoutAGalleryFurnishesAnEmptyRoom) {
    Owner = "sam";
    Edit(Owner);
    EXPECT_FALSE(HasItem("sam-long-ledge-oak-1"));
    Tap("EditorInventory");
    const std::string shelf = Choose(Furniture, "Shelves", "long-ledge-oak");
    WaitUntilShown("EditorBack");
    Tap("EditorInventory");
    const std::string bench = Choose(Furniture, "Cabinets & stands", "bench-oak");
    WaitUntilShown("EditorBack");
    Settle();
    Tap(FindItem(shelf).Center() + Point{0, -30});
    const std::string sneaker = Choose(Sneakers, "Sneakers", "court-chalk");
    StepUntil([&] { return HasItem(sneaker); }, "the sneaker on the shelf");
    Tap("EditorInventory");
    Choose(Styles, "Walls", "panelled-wall-sage");
    WaitUntilShown("EditorBack");
    Settle();
    Screenshot("furnishing-first-room");
    SaveAndLeave();

    Edit(Owner);
    for (const std::string& id : {shelf, bench, sneaker})
        EXPECT_TRUE(HasItem(id)) << id;
}

TEST_F(FurnishingVisitTest, APlacementThatComesToNothingReturnsToTheEditor) {
    Edit();
    for (const char* picture : {"pictures/panelled-wall-midnight.png", "pictures/sofa-teal.png"}) {
        auto& failing = Backend().On(picture).Answer(404);
        Tap("EditorInventory");
        if (std::string_view(picture).find("wall") != std::string_view::npos)
            Choose(Styles, "Walls", "panelled-wall-midnight");
        else
            Choose(Furniture, "Sofas", "sofa-teal");
        WaitUntilShown("EditorBack");
        Settle();
        EXPECT_GE(failing.Hits(), 1) << picture;
        failing.Release();
        Log.TakeErrors();
    }
    // Editing goes on as before.
    MoveItem(kClock, {150, 0});
    SaveAndLeave();
    EXPECT_FALSE(StoredItems().contains("mika-sofa-teal-1"));
}

TEST_F(FurnishingVisitTest, ARequestOfTheHostClosesTheWindow) {
    Edit();
    Tap("EditorInventory");
    SelectSubtype(Furniture);
    Preview();
    EXPECT_FALSE(IsShown("BackpackClose"));
    EXPECT_FALSE(IsShown("EditorBack"));
    Edit();
    EXPECT_FALSE(IsShown("BackpackClose"));
    EXPECT_EQ(std::ranges::count(Events(), "ExitGallery"), 0);
}

TEST_F(FurnishingVisitTest, OnlyTheLatestCategoryIsShownAndMarkedSeen) {
    Edit();
    Tap("EditorInventory");
    SelectSubtype(Furniture);
    Settle();
    auto& slow = Backend().On("POST shelf/avatar_items").Stall();
    Backend().ForgetRequests();
    // The mustard sofa is unseen; no chair is.
    Tap(FindText("Sofas"));
    Tap(FindText("Chairs"));
    StepUntil([&] { return slow.Hits() == 2; }, "both requests");
    slow.Release();
    Cell("armchair");
    Settle();
    EXPECT_EQ(FindAll("BackpackCell").size(), 2u);
    const auto seen = Backend().Requests("POST unseen_avatar_items");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().Body.find("sofa"), std::string::npos) << seen.front().Body;
}

/// A request of the backpack's that fails, from the opening of the window on.
class FurnishingFailureTest : public FurnishingVisitTest, public testing::WithParamInterface<const char*> {
public:
    /// The request's pattern in letters and digits.
    static std::string Named(std::string pattern) {
        std::erase_if(pattern, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return pattern;
    }
};

TEST_P(FurnishingFailureTest, LeavesTheWindowClosableAndTheGallerySavable) {
    Edit();
    Backend().On(GetParam()).Answer(500);
    Tap("EditorInventory");
    WaitUntilShown("BackpackClose");
    Settle();
    if (!FindAll("SubtypeTab").empty()) {
        SelectSubtype(Furniture);
        Tap(FindText("Sofas"));
        Settle();
    }
    Screenshot("furnishing-failing-" + Named(GetParam()));
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");
    Backend().Heal();
    Settle();
    Log.TakeErrors();

    MoveItem(kClock, {150, 0});
    const float moved = FindItem(kClock).Rect.x;
    SaveAndLeave();
    EXPECT_EQ(std::ranges::count(Events(), "RefreshSnapshot"), 1);
    Edit();
    EXPECT_NEAR(FindItem(kClock).Rect.x, moved, 1);
}

INSTANTIATE_TEST_SUITE_P(Requests, FurnishingFailureTest,
                         testing::Values("GET avatar_item_categories", "GET sneakers", "GET unseen_avatar_items",
                                         "POST shelf/avatar_items", "GET avatar_item_templates",
                                         "POST unseen_avatar_items", "GET pictures/"),
                         [](const auto& info) { return FurnishingFailureTest::Named(info.param); });

} // namespace
} // namespace velmora
