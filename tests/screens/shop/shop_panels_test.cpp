/*
 * Opens the shop's panels through their controllers, resolved under "Gallery", and checks what
 * they show and which presses they report. Setup brings up the gallery and closes its own preview
 * pop-up; a test then opens a panel on a layout layer, taps scene objects by name and looks at
 * counters or texts. The tests that count presses subscribe once and open repeatedly, so a handler
 * that is lost or doubled between openings shows up as a wrong count.
 */
#include "core/settings/settings_service.h"
#include "screens/hud/preview_panel.h"
#include "screens/shop/shop_fixture.h"
#include "screens/shop/shop_info_panel.h"
#include "screens/shop/shop_info_window.h"
#include "screens/shop/shop_preview_panel.h"
#include "ui/widgets/grid_layout_group_save_aspect_ratio.h"

namespace velmora {
namespace {

/// The shop's panels over a gallery, in place of the visitor's HUD.
class ShopPanelsTest : public ShopFixture {
protected:
    void SetUp() override {
        Preview();
        // The close is awaited and then "PreviewBack" has to be out of sight, so that each test
        // starts with the HUD's own panel out of the way.
        Await(Resolve<IGalleryPreviewPanelController>("Gallery").ClosePopUpAsync({}));
        WaitUntilHidden("PreviewBack");
    }

    // This hides the fixture's function of the same name, which makes gallery data. That one has
    // to be called as `ShopFixture::Gallery` in this class.
    template <class T>
    static T& Gallery() {
        return Resolve<T>("Gallery");
    }
    static IUILayoutActor& Layout() { return Gallery<IUILayoutActor>(); }
    /// The component of the view with that name.
    template <class T>
    static engine::Ref<T> View(const char* name) {
        return engine::SceneObject::Find(name)->GetComponent<T>();
    }

    // `T` is deduced from the popup alone, so the data converts at the call and `nullptr` can be
    // passed. The opening's task is not awaited; half a second of frames gives it time to finish.
    template <class T>
    void Open(T& popup, typename T::Data data, engine::Ref<engine::Transform> layer) {
        popup.OpenPopUpAsync(std::move(data), layer, {}).Forget();
        StepSeconds(0.5f);
    }
};

TEST_F(ShopPanelsTest, ThePreviewPanelTellsOfEachPressWhileOpen) {
    auto& panel = Gallery<IGalleryShopPreviewPanelController>();
    int backs = 0, buys = 0;
    panel.BackClickedEvent.Add(this, [&] { ++backs; });
    panel.BuyClickedEvent.Add(this, [&] { ++buys; });
    const GalleryDataPtr gallery = ShopFixture::Gallery("loft", "Harbour Loft");

    for (int opening = 0; opening < 2; ++opening) {
        Open(panel, gallery, Layout().PanelsLayer());
        Tap("ShopPreviewBack");
        Tap("ShopPreviewBuy");
        // One press for each opening: 1, then 2. A subscription left over from the first opening
        // would count the second press twice and give 3.
        EXPECT_EQ(backs, opening + 1);
        EXPECT_EQ(buys, opening + 1);
        EXPECT_TRUE(ShowsText("buy for")) << "The caption is the template's until the opener sets it";

        // Remembered before the close, so that the tap three frames into it does not have to look
        // the button up by name.
        const SeenObject buy = Find("ShopPreviewBuy");
        panel.ClosePopUpAsync({}).Forget();
        Step(3);
        Tap(buy);
        EXPECT_EQ(buys, opening + 1) << "After the close has begun";
        StepSeconds(0.5f);
        EXPECT_FALSE(IsShown("ShopPreviewBuy"));
    }
}

TEST_F(ShopPanelsTest, ThePreviewPanelsViewPutsThePriceOnTheBuyButton) {
    Open(Gallery<IGalleryShopPreviewPanelController>(), ShopFixture::Gallery("loft", "Harbour Loft"),
         Layout().PanelsLayer());
    IGalleryShopPreviewPanelView& view = *View<IGalleryShopPreviewPanelView>("ShopPreviewPanel");
    // Zero, six digits and seven digits: the number is written without grouping, so 1234567 gives
    // "buy for  1234567", with two spaces.
    for (const int price : {0, 200000, 1234567}) {
        GalleryData gallery;
        gallery.Price = price;
        view.SetData(gallery);
        Step();
        EXPECT_EQ(Find("ShopPreviewBuy/Label").Text, "buy for  " + std::to_string(price));
    }
}

TEST_F(ShopPanelsTest, TheInfoPanelSlidesItsButtonInAtEachOpeningAndTellsOfAPressOnce) {
    auto& panel = Gallery<IGalleryShopInfoPanelController>();
    int clicks = 0;
    panel.ClickedEvent.Add(this, [&] { ++clicks; });
    for (int opening = 1; opening <= 3; ++opening) {
        // `Open` is not used here because it would run half a second at once, and the button's
        // hidden state is to be seen after a single frame.
        panel
            .OpenPopUpAsync({.CollectionDescription = "ignored", .CollectionTitle = "ignored"}, Layout().PanelsLayer(),
                            {})
            .Forget();
        Step();
        EXPECT_FALSE(IsShown("ShopInfoButton")) << "It starts out of sight";
        StepSeconds(0.5f);
        EXPECT_TRUE(ShowsText("Court Classics")) << "The panel keeps the template's texts";
        Tap("ShopInfoButton");
        EXPECT_EQ(clicks, opening);
        Await(panel.ClosePopUpAsync({}));
        EXPECT_FALSE(IsShown("ShopInfoButton"));
    }
}

TEST_F(ShopPanelsTest, TheInfoWindowTellsOfBackAndSizesItsGridToItsWidth) {
    auto& window = Gallery<IGalleryShopInfoWindowController>();
    int backs = 0;
    window.BackButtonClickedEvent.Add(this, [&] { ++backs; });
    for (int opening = 1; opening <= 2; ++opening) {
        Open(window, nullptr, Layout().MainLayer());
        EXPECT_TRUE(ShowsText("Inside this gallery"));
        const engine::Ref<IGalleryShopInfoWindowView> view = View<IGalleryShopInfoWindowView>("ShopInfoWindow");
        // The cell is the parent's width less 3 * 24, split in four: a width of 1000 gives (1000 -
        // 72) / 4 = 232. The height then follows the shape of the settings' base cell, so a base
        // of 200x300 would make that cell 348 tall.
        const float width = view->TileContainer().Parent()->AsRect()->Size().x, cell = (width - 3 * 24) / 4;
        const engine::Vector2 shape = Gallery<ISettingsService>().Gallery().GalleryShopPreviewItemsInfo.BaseCellSize;
        EXPECT_NEAR(view->GridLayoutGroupSaveAspectRatio().CellSize().x, cell, 0.01f);
        EXPECT_NEAR(view->GridLayoutGroupSaveAspectRatio().CellSize().y, cell * shape.y / shape.x, 0.01f);
        // Both presses count because the first leaves the window open, so the total is 2 after the
        // first opening and 4 after the second.
        Tap("ShopInfoBack");
        Tap("ShopInfoBack");
        EXPECT_EQ(backs, 2 * opening);
        EXPECT_TRUE(IsShown("ShopInfoBack")) << "The window is closed by its opener only";
        Await(window.ClosePopUpAsync({}));
        Step();
        EXPECT_TRUE(FindAll("ShopInfoBack").empty()) << "Each opening has a view of its own";
    }
}

} // namespace
} // namespace velmora
