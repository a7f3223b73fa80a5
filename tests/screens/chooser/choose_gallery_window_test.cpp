/*
 * Drives the gallery chooser through its controller and through simulated touches, then compares
 * cards, dots and texts on the screen with what the storage and the events recorded. The fixture's
 * three galleries and the shop make four pages, numbered from 0 in the comments below. Open and
 * Close let the screen settle, and Swipe, Cards and Centred work on positions, so they need a
 * chooser that is open and at rest. The crop of a snapshot is tested on its own, without a screen.
 */
#include "chooser_fixture.h"

#include "engine/base/errors.h"
#include "screens/chooser/choose_gallery_window_controller.h"
#include "screens/chooser/choose_gallery_window_tile.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace velmora {
namespace {

class ChooseGalleryWindowTest : public ChooserFixture {
protected:
    // The base has to run first: it loads the scene that Chooser() resolves from and binds the
    // sample storage there.
    void SetUp() override {
        ChooserFixture::SetUp();
        Chooser().ExitEvent.Add(this, [this] { Heard.push_back("exit"); });
        Chooser().ShopClickedEvent.Add(this, [this] { Heard.push_back("shop"); });
        Chooser().PreferencesClickedEvent.Add(
            this, [this](GalleryDataPtr data) { Heard.push_back("preferences " + data->Id); });
        Chooser().CustomizeGalleryClickedEvent.Add(
            this, [this](GalleryDataPtr data) { Heard.push_back("customize " + data->Id); });
    }

    // Has to precede Open, or the introduction's card appears with the first opening.
    void SkipIntroduction() { Storage->SetTooltipShowed(&TooltipFlags::IsChooseGalleryTooltipShowed, true); }

    static IChooseGalleryWindowController& Chooser() { return Resolve<IChooseGalleryWindowController>(); }

    // Passing a list from an earlier opening shows whether it is reused, while no argument gives a
    // new, empty one. The task is dropped, so a test that expects a failure must open the chooser
    // itself and keep the task.
    std::shared_ptr<GalleriesDataList> Open(std::shared_ptr<GalleriesDataList> list = {}) {
        if (!list)
            list = std::make_shared<GalleriesDataList>();
        Chooser().OpenPopUpAsync(list, Resolve<IUILayoutActor>().MainLayer(), {}).Forget();
        Settle();
        return list;
    }
    void Close() {
        Await(Chooser().ClosePopUpAsync({}));
        Settle();
    }
    /// One page along: to the right for +1.
    void Swipe(int pages) {
        // Going one page right drags from the middle 400 pixels to the left. The 0.6 s lets the
        // carousel come to rest before the next drag, and 0 pages does nothing.
        const Point middle = Find("Carousel").Center();
        for (int i = 0; i < std::abs(pages); ++i) {
            Drag(middle, middle - Point{pages > 0 ? 400.0f : -400.0f, 0});
            StepSeconds(0.6f);
        }
    }
    /// The cards of the pages from left to right, the shop's last.
    std::vector<SeenObject> Cards() {
        // Gallery tiles and the shop are found under different names, so only sorting by x gives
        // the order on the screen.
        std::vector<SeenObject> cards = FindAll("GalleryTile/Card");
        for (const SeenObject& shop : FindAll("ChooserShopTile/Card"))
            cards.push_back(shop);
        std::ranges::sort(cards, {}, [](const SeenObject& card) { return card.Rect.x; });
        return cards;
    }
    /// The one in the middle of the carousel.
    SeenObject Centred(const std::string& name) {
        const float middle = Find("Carousel").Center().X;
        std::vector<SeenObject> all = FindAll(name);
        // Taking the minimum of an empty range would dereference its end, so a missing name stops
        // the test with a message.
        if (all.empty())
            throw std::runtime_error("No " + name + " on the screen");
        return *std::ranges::min_element(all, {}, [&](const SeenObject& o) { return std::abs(o.Center().X - middle); });
    }

    std::vector<std::string> Heard;
};

using testing::ElementsAre;

TEST_F(ChooseGalleryWindowTest, TheCarouselScalesAroundItsPageAndEndsOnTheShop) {
    SkipIntroduction();
    Open();
    ASSERT_EQ(Cards().size(), 4u);
    EXPECT_EQ(FindAll("DotsContent/Dot").size(), 4u);
    const float whole = Cards()[0].Rect.width;
    EXPECT_NEAR(Cards()[1].Rect.width / whole, 0.87586f, 0.002f);

    Swipe(+1);
    const auto cards = Cards();
    EXPECT_NEAR(cards[1].Rect.width, whole, 0.5f);
    // Card 3 is two pages away and still as wide as the direct neighbours, so the shrinking does
    // not grow with distance.
    for (const size_t neighbour : {0u, 2u, 3u})
        EXPECT_NEAR(cards[neighbour].Rect.width / whole, 0.87586f, 0.002f) << neighbour;

    // Only the settings of the page in the middle take a tap.
    Tap(std::ranges::max(FindAll("ChooserSettings"), {}, [](const SeenObject& o) { return o.Rect.x; }));
    // Heard ends up with a single "preferences salon", which shows that the tap on the rightmost
    // settings was ignored.
    Tap(Centred("ChooserSettings"));
    // This button raises none of the recorded events. Its effect is read from the storage, which
    // then names "salon".
    Tap("ChooserSetAsMy");
    Tap("ChooserCustomize");
    EXPECT_EQ(Storage->GetGalleryFromChooseGallery(), "salon");

    // From page 1 two pages along is page 3, the shop, where the buttons for a gallery give way to
    // the one for the shop.
    Swipe(+2);
    EXPECT_TRUE(IsShown("ChooserGoToShop"));
    EXPECT_FALSE(IsShown("ChooserCustomize"));
    EXPECT_FALSE(IsShown("ChooserSetAsMy"));
    // The button, the card in the middle and the shop button at the top level of the window each
    // lead to one "shop" in Heard.
    Tap("ChooserGoToShop");
    Tap(Centred("ChooserShopTile/Card"));
    Tap("ChooserShop");
    Swipe(-1);
    EXPECT_TRUE(IsShown("ChooserCustomize"));
    EXPECT_FALSE(IsShown("ChooserGoToShop"));
    Tap("ChooserBack");

    EXPECT_THAT(Heard, ElementsAre("preferences salon", "customize salon", "shop", "shop", "shop", "exit"));
}

TEST_F(ChooseGalleryWindowTest, TheListIsReadAgainOnlyAfterItChangedAndTheOpenerPicksThePage) {
    auto list = Open();
    EXPECT_TRUE(IsShown("TooltipNext"));
    Screenshot("chooser_introduction");
    Tap("TooltipNext");
    Tap("TooltipNext");
    Tap("TooltipClose");
    Close();

    // The opener names the page to start on through the list itself.
    list->SelectedGallery = "attic";
    Open(list);
    // Nothing changed since the first opening, so the list passed back in is used without asking
    // the storage again.
    EXPECT_EQ(Storage->ListReads, 1);
    EXPECT_FALSE(IsShown("TooltipNext")) << "The introduction is shown once";
    EXPECT_EQ(Cards().size(), 4u) << "The tiles of the last opening are gone";
    EXPECT_EQ(FindAll("DotsContent/Dot").size(), 4u);
    EXPECT_EQ(Centred("GalleryName").Text, "Attic");
    // An unknown id leaves the carousel on its page.
    Chooser().SelectGallery("nowhere");
    Settle();
    EXPECT_EQ(Centred("GalleryName").Text, "Attic");
    Close();

    // Saving the preferences stores them, and the next opening reads what was stored.
    const GalleryDataPtr loft = list->Galleries.front();
    loft->Name = "Mika's new loft";
    loft->VisibilityType = GalleryVisibilityType::Anyone;
    // Calls the handler directly, as if the preferences window had reported a save. The concrete
    // type is needed to reach it.
    dynamic_cast<ChooseGalleryWindowController&>(Chooser()).OnSavePreferencesWindow(loft);
    const StorageGalleryDataPtr stored = Await(Storage->LoadGalleryById("loft"));
    EXPECT_EQ(stored->Name, "Mika's new loft");
    EXPECT_EQ(stored->Visibility, GalleryVisibilityType::Anyone);
    Open(list);
    // Saving made the list dirty, so this opening costs a second read.
    EXPECT_EQ(Storage->ListReads, 2);
    Close();

    Storage->GalleriesIsDirtyEvent.Raise();
    Open(list);
    EXPECT_EQ(Storage->ListReads, 3);
    // Three and not six: a new read replaces the entries instead of adding to them. Holding on to
    // loft keeps the old object alive, so its address cannot be reused and the comparison below is
    // reliable.
    EXPECT_EQ(list->Galleries.size(), 3u);
    EXPECT_NE(list->Galleries.front(), loft) << "The list is made anew";
}

TEST_F(ChooseGalleryWindowTest, TheDotsShrinkWithTheirDistanceButTheEndsStayWholeNextToThePage) {
    SkipIntroduction();
    // A fourth gallery makes five pages, enough to see dots at a distance of up to four.
    AddGallery("den", "Den", {}, 0.5f);
    Open();
    // Each dot's disc against a whole one, from left to right.
    const auto sizes = [&] {
        std::vector<SeenObject> discs = FindAll("DotsContent/Dot/Disc");
        std::ranges::sort(discs, {}, [](const SeenObject& disc) { return disc.Center().X; });
        // The widest disc serves as the unit, so the sizes do not depend on the screen.
        const float whole = std::ranges::max(discs, {}, [](const SeenObject& d) { return d.Rect.width; }).Rect.width;
        std::vector<float> relative;
        relative.reserve(discs.size());
        for (const SeenObject& disc : discs)
            relative.push_back(disc.Rect.width / whole);
        return relative;
    };
    using testing::FloatNear;
    using testing::Pointwise;
    Swipe(+1);
    Swipe(-1);
    const float third = 1.0f / 3;
    // Dots up to one page away are whole, two pages away a third, and further away nothing. On
    // page 0 that gives 1, 1, 1/3, 0, 0. Pointwise also fails if there are not exactly five discs.
    EXPECT_THAT(sizes(), Pointwise(FloatNear(0.02f), std::vector<float>{1, 1, third, 0, 0}));
    Swipe(+2);
    // On page 2 both ends are two pages away, so the row is symmetrical.
    EXPECT_THAT(sizes(), Pointwise(FloatNear(0.02f), std::vector<float>{third, 1, 1, 1, third}));
    Swipe(+2);
    EXPECT_THAT(sizes(), Pointwise(FloatNear(0.02f), std::vector<float>{0, 0, third, 1, 1}));
}

TEST_F(ChooseGalleryWindowTest, WithoutGalleriesTheShopIsTheOnlyPageAndItIsWhole) {
    Storage->Galleries.GalleriesInfo.clear();
    SkipIntroduction();
    Open();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(FindAll("DotsContent/Dot").size(), 1u);
    // 560 of the 1920 units that the screen is wide.
    EXPECT_NEAR(Cards()[0].Rect.width, 560.0f * 1280 / 1920, 1);
    EXPECT_TRUE(IsShown("ChooserGoToShop"));
    EXPECT_FALSE(IsShown("ChooserCustomize"));
    // With a single page there is nowhere to go, so both drags must end on the same card, still
    // unscaled at 560 * 1280 / 1920, about 373 pixels.
    Swipe(+1);
    Swipe(-1);
    EXPECT_NEAR(Cards()[0].Rect.width, 560.0f * 1280 / 1920, 1);
}

TEST_F(ChooseGalleryWindowTest, AnOpeningFailsWhileTheDeviceCannotListTheGalleries) {
    SkipIntroduction();
    Storage->AsksTheDevice = true;
    // The task is kept here because Result() is what throws the failure on.
    auto opening =
        Chooser().OpenPopUpAsync(std::make_shared<GalleriesDataList>(), Resolve<IUILayoutActor>().MainLayer(), {});
    StepUntil([&] { return opening.IsFinished(); }, "the opening");
    EXPECT_THROW(opening.Result(), engine::NotImplemented);
    Storage->AsksTheDevice = false;
    // A failed opening must not stand in the way of the next one.
    Open();
    EXPECT_EQ(Cards().size(), 4u);
}

TEST_F(ChooseGalleryWindowTest, ASnapshotThatArrivesAfterItsTileIsGoneStillReachesTheGallery) {
    SkipIntroduction();
    Storage->HoldsSnapshots = true;
    auto list = Open();
    EXPECT_TRUE(IsShown("NoSnapshot")) << "A tile waits with its own picture";
    // Removes the tiles while their requests for snapshots still wait in the storage.
    Close();
    Storage->HoldsSnapshots = false;
    // The pictures have to land in the galleries of the list, which outlive the tiles. Attic
    // counts too, although the fixture saves it without a picture.
    StepUntil([&] { return std::ranges::all_of(list->Galleries, [](auto& g) { return g->Snapshot != nullptr; }); },
              "the snapshots");
    EXPECT_EQ(list->Galleries.front()->Snapshot->Width(), 900);

    // The reopened tiles read their pictures again, on a worker, in real time.
    Open(list);
    StepUntil([&] { return FindAll("Snapshot").size() == 3u; }, "the reopened tiles' pictures");
    EXPECT_FALSE(IsShown("NoSnapshot"));
}

TEST(SnapshotCropTest, CentresOnTheAvatarAndStaysInsideThePicture) {
    // Aspect is the frame's width by its height, Pivot the avatar's place as a fraction of the
    // picture's width, and Crop is in pixels as x, y, width, height.
    struct Case {
        float Aspect;
        int Width, Height;
        float Pivot;
        engine::Rect Crop;
    };
    // A 2000 x 500 picture in a frame of aspect 2 gives a crop 1000 wide. Pivot 0.5 centres it on
    // 1000, so x is 500. Pivot 0.95 would start at 1400 and is held at 1000, and 0.1 would start
    // at -300 and is held at 0.
    for (const Case& c : {
             Case{2, 2000, 500, 0.5f, {500, 0, 1000, 500}},
             Case{2, 2000, 500, 0.95f, {1000, 0, 1000, 500}},
             Case{2, 2000, 500, 0.1f, {0, 0, 1000, 500}},
             Case{0.5f, 900, 800, 0.5f, {250, 0, 400, 800}},
             // A frame wider than the picture gets all of it, and no more.
             Case{3, 900, 800, 0.7f, {0, 0, 900, 800}},
         }) {
        const engine::Rect crop = SnapshotCrop(c.Aspect, c.Width, c.Height, c.Pivot);
        EXPECT_EQ(crop.X, c.Crop.X) << c.Aspect << " " << c.Pivot;
        EXPECT_EQ(crop.Width, c.Crop.Width) << c.Aspect << " " << c.Pivot;
        EXPECT_EQ(crop.Height, c.Crop.Height) << c.Aspect << " " << c.Pivot;
    }
}

} // namespace
} // namespace velmora
