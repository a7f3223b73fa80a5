/*
 * Opens the shop window over lists of galleries and checks its tiles, its buy and back presses,
 * and snapshots that arrive late. Setup subscribes once, so `Bought` and `Backs` add up over all
 * the openings of a test. `Result` keeps the task of the latest opening, which is awaited after a
 * close to see that it ends without a gallery.
 */
#include "screens/shop/shop_fixture.h"
#include "screens/shop/shop_window.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

class ShopWindowTest : public ShopFixture {
protected:
    void SetUp() override {
        // Two very different shapes, 16:9 and 20:1. The gallery "plain" gets no file, which the
        // first test relies on.
        WriteSnapshot("wide", engine::Picture(1600, 900, {40, 90, 160, 255}));
        WriteSnapshot("strip", engine::Picture(4000, 200, {200, 120, 40, 255}));
        StartShop();
        Shop().GalleryClickedEvent.Add(this, [this](GalleryDataPtr gallery) { Bought.push_back(gallery->Id); });
        Shop().BackButtonClickedEvent.Add(this, [this] { ++Backs; });
    }

    static IGalleryShopWindowController& Shop() { return Resolve<IGalleryShopWindowController>("Shop"); }

    // Replaces `Result`, so after two openings in a row only the second one's task can still be
    // awaited.
    void Open(const std::vector<GalleryDataPtr>& galleries) {
        GalleriesDataList list;
        for (const auto& gallery : galleries)
            list.Add(gallery);
        Result = Shop().OpenPopUpAsync(list, Resolve<IUILayoutActor>("Shop").MainLayer(), {});
        StepSeconds(0.5f);
    }
    void Close() {
        Shop().ClosePopUpAsync({}).Forget();
        StepSeconds(0.5f);
    }
    // An object without a text adds an empty string, so the list keeps one entry for each object
    // found.
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        for (const SeenObject& object : FindAll(name))
            texts.push_back(object.Text.value_or(""));
        return texts;
    }

    GalleryDataPtr Wide = Gallery("wide", "Harbour Loft"), Plain = Gallery("plain", "Oak Studio"),
                   Strip = Gallery("strip", "Long Hall");
    std::vector<std::string> Bought;
    int Backs = 0;
    engine::Task<std::optional<GalleryDataPtr>> Result;
};

TEST_F(ShopWindowTest, EachTileShowsItsGalleryAndItsBuyButtonTellsOnce) {
    Open({Wide, Plain, Strip});
    EXPECT_THAT(Texts("TileTitle"), ElementsAre("Harbour Loft", "Oak Studio", "Long Hall"));
    EXPECT_THAT(Texts("TileDescription"), ElementsAre("Harbour Loft", "Oak Studio", "Long Hall"));
    // The snapshots come in after the tiles are shown, and land in the same gallery objects that
    // the test holds.
    StepUntil([&] { return Wide->Snapshot && Plain->Snapshot && Strip->Snapshot; }, "the snapshots");
    EXPECT_EQ(Wide->Snapshot->Width(), 1600);
    // Without a file of its own, a gallery shows the empty room.
    EXPECT_GT(Plain->Snapshot->Width(), 0);
    // The preview is measured two frames later, when its shape has to follow the picture's: 1600 /
    // 900 is about 1.78.
    Step(2);
    const velmora_rect preview = FindAll("TilePreview").at(0).Rect;
    EXPECT_NEAR(preview.width / preview.height, 1600.0f / 900, 0.01f);

    // Closed and opened again, the tiles are new and so are their subscriptions.
    Close();
    EXPECT_FALSE(Await(Result));
    EXPECT_TRUE(FindAll("TileTitle").empty());
    Open({Wide, Plain, Strip});
    // There is no close in between, so tiles that were added to the old ones would make six.
    Open({Wide, Plain, Strip});
    EXPECT_EQ(FindAll("TileTitle").size(), 3u) << "An opening of an open window starts over";
    // Index 1 is the second tile, "plain". Although the window has been opened three times, the
    // one press may add only one entry.
    Tap(FindAll("ShopBuy").at(1));
    Tap("ShopBack");
    Tap("ShopBack");
    Step();
    EXPECT_THAT(Bought, ElementsAre("plain"));
    EXPECT_EQ(Backs, 2);
    EXPECT_TRUE(IsShown("ShopTitle")) << "The window is closed by its opener only";

    Close();
    Tap({640, 360});
    EXPECT_THAT(Bought, ElementsAre("plain"));
}

TEST_F(ShopWindowTest, NoGalleriesAndASnapshotThatComesAfterTheCloseAreHarmless) {
    Open({});
    EXPECT_TRUE(FindAll("TileTitle").empty());
    Tap("ShopBack");
    EXPECT_EQ(Backs, 1);
    Close();

    // The snapshots are read on a worker, and arrive once the tiles are gone.
    GalleriesDataList list;
    list.Add(Wide);
    list.Add(Strip);
    // Opened and closed without a frame in between, which `Open` cannot do because it steps half a
    // second.
    Result = Shop().OpenPopUpAsync(list, Resolve<IUILayoutActor>("Shop").MainLayer(), {});
    Shop().ClosePopUpAsync({}).Forget();
    StepUntil([&] { return Wide->Snapshot && Strip->Snapshot; }, "the snapshots");
    StepSeconds(0.5f);
    EXPECT_TRUE(FindAll("TileTitle").empty());
    // Even an opening that is closed at once has to complete its task, with no gallery in it.
    EXPECT_FALSE(Await(Result));
}

} // namespace
} // namespace velmora
