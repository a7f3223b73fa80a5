/*
 * Puts the shop's list, its panels over a gallery and its info window on the screen of each test
 * case, takes a screenshot and measures where the controls lie. The tests open everything through
 * the controllers and supply the content themselves. The list is laid out directly on the case's
 * screen, upright or not. What lies over a gallery is opened in landscape first and, for an
 * upright case, turned afterwards, so there the check is that the controls are covered and come
 * back.
 */
#include "data/backpack/backpack_storage.h"
#include "model/backend_backpack_items.h"
#include "screens/backpack/actors_factory.h"
#include "screens/hud/preview_panel.h"
#include "screens/shop/shop_fixture.h"
#include "screens/shop/shop_info_panel.h"
#include "screens/shop/shop_info_window.h"
#include "screens/shop/shop_preview_panel.h"
#include "screens/shop/shop_window.h"
#include "support/screen_cases.h"

#include <algorithm>

namespace velmora {
namespace {

/// Leaves a picture of each screen of the shop among the screenshots, and checks that its controls lie inside the safe
/// area and apart.
class ShopLooksTest : public ShopFixture, public testing::WithParamInterface<ScreenCase> {
protected:
    /// A list that scrolls may show a control in part at an edge; with `isScrolling` only the whole ones count.
    void Look(const std::string& name, const std::vector<const char*>& controls, bool isScrolling = false) {
        SCOPED_TRACE(name);
        Settle();
        // The case's name keeps the pictures apart; two cases of the same name would write to the
        // same file.
        Screenshot("shop_" + name + "_" + GetParam().Name);
        const sandbox::Screen& screen = GetParam().Screen;
        std::vector<SeenObject> shown;
        // Looks at the width alone. On a screen 1280 wide, a button at 1200 that is 200 wide ends
        // at 1400 and is left out.
        const auto isWhole = [&](const velmora_rect& rect) {
            return rect.x >= 0 && rect.x + rect.width <= float(screen.Width);
        };
        for (const char* control : controls)
            for (const SeenObject& object : FindAll(control))
                if (IsShown(object.Path) && (!isScrolling || isWhole(object.Rect)))
                    shown.push_back(object);
        ExpectControlsApartInTheSafeArea(shown, screen);
    }

    /// Upright, the request to turn the phone covers the gallery's shop, whose controls wait beneath it; turned back,
    /// they are there again.
    void LookUpright(const std::string& name, const std::vector<const char*>& controls) {
        // Expects the controls to be open in landscape already, and leaves the phone in landscape
        // again.
        SCOPED_TRACE(name);
        Resize(GetParam().Screen);
        Settle();
        Screenshot("shop_" + name + "_" + GetParam().Name);
        EXPECT_TRUE(IsShown("RotatePhoneOverlay"));
        for (const char* control : controls)
            EXPECT_FALSE(IsShown(control)) << control;
        Resize(kLandscape);
        Settle();
        for (const char* control : controls)
            EXPECT_TRUE(IsShown(control)) << control;
    }

    /// The grid gives each cell the shape that its face was drawn for: nothing of the face sticks out of its cell.
    void ExpectCellsHoldTheirFaces() {
        // One pixel of slack on each side absorbs rounding: a cell from 100 to 150 still holds a
        // part from 99 to 151.
        const auto contains = [](const velmora_rect& outer, const velmora_rect& inner) {
            return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
                   inner.x + inner.width <= outer.x + outer.width + 1 &&
                   inner.y + inner.height <= outer.y + outer.height + 1;
        };
        const std::vector<SeenObject> cells = FindAll("ShopInfoTiles/Cell");
        // One cell for each colour that FillInfoWindow adds, so this has to run after it and
        // change with its list.
        ASSERT_EQ(cells.size(), 6u);
        for (const char* part : {"Face/Tier", "Face/ConditionBar"})
            for (const SeenObject& seen : FindAll(part)) {
                const Point middle = seen.Center();
                // The parts have the same names in every cell, so the cell is found by position:
                // the one that holds the part's middle, passed as a rectangle without size.
                const auto cell = std::ranges::find_if(cells, [&](const SeenObject& c) {
                    return contains(c.Rect, {middle.X, middle.Y, 0, 0});
                });
                // Has to stop the function, since the next check reads through the iterator.
                ASSERT_NE(cell, cells.end()) << seen.Path;
                EXPECT_TRUE(contains(cell->Rect, seen.Rect))
                    << seen.Path << " of the cell at " << cell->Rect.x << ", " << cell->Rect.y;
            }
    }

    /// As whoever fills the window would: a tab and a grid of the backpack's cells.
    void FillInfoWindow() {
        // The view is looked up in the scene, so the window must be open before this is called.
        const auto view = engine::SceneObject::Find("ShopInfoWindow")->GetComponent<IGalleryShopInfoWindowView>();
        auto& factory = Resolve<IBackpackWindowActorsFactory>("Gallery");
        for (const char* title : {"Sneakers", "Shelves", "Decor"}) {
            const auto tab = factory.CreateBackpackCategoryActor({.Id = title, .Name = title, .Title = title}, {});
            tab->SetParent(&view->TabContainer(), false);
            view->Tabs.push_back(tab);
        }
        for (const char* colour : {"aurora", "chalk", "cherry", "dune", "ember", "gilded"}) {
            const auto sneaker = std::make_shared<UserSneakerData>();
            sneaker->Values.Id = colour;
            sneaker->Values.Title = "Court Classic";
            sneaker->Values.TitleDescription = colour;
            // The picture's address points at the test backend, which serves the icons.
            sneaker->SneakerValues.Stats.SneakerImageUrl =
                Backend().PictureUrl(std::string("court-") + colour + ".png");
            const BackpackItemData stack(sneaker);
            const auto cell = factory.CreateBackpackItemActor(&stack, false, false);
            cell->SetParent(&view->TileContainer(), false);
            cell->UpdateIcon(Resolve<IBackpackStorage>("Gallery"), 1, {});
            view->Tiles.push_back(cell);
        }
        // The faces may come later than the cells themselves, so this waits until all six have a
        // description; measuring earlier could miss some.
        StepUntil([&] { return FindAll("Face/Description").size() == 6; }, "the cells");
    }
};

TEST_P(ShopLooksTest, TheShopListFitsTheScreen) {
    // Snapshots of a real room, cut to the snapshot's shape around the avatar and above the chat's field, which a
    // snapshot does not show.
    Preview();
    const engine::Picture room = Capture({299, 104, 682, 606});
    // Written before the shop's scene is loaded, so that the list finds them. The fourth offer,
    // "empty", gets none, which puts a tile without a snapshot into the picture.
    for (const char* id : {"loft", "studio", "hall"})
        WriteSnapshot(id, room);
    Tap("PreviewBack");
    // The gallery has to be left before the screen changes and the shop's scene is loaded beside
    // what remains.
    WaitForEvent("ExitGallery");
    Resize(GetParam().Screen);
    Await(engine::LoadSceneAsync("Shop", engine::LoadSceneMode::Additive)->Completion);
    Await(Resolve<IFadedSpinerController>("Shop").Hide(0, {}));

    GalleriesDataList offers;
    offers.Add(Gallery("loft", "Harbour Loft"));
    // A name longer than its tile, to show in the picture how the text is fitted.
    offers.Add(Gallery("studio", "Oak Studio with a name too long for its tile"));
    offers.Add(Gallery("hall", "Long Hall"));
    offers.Add(Gallery("empty", "Fresh Start"));
    Resolve<IGalleryShopWindowController>("Shop")
        .OpenPopUpAsync(offers, Resolve<IUILayoutActor>("Shop").MainLayer(), {})
        .Forget();
    // Scrolling is allowed for, as four offers need not fit side by side on a narrow screen.
    Look("list", {"ShopBack", "ShopBuy"}, true);
    ExpectBackInTheCorner(Find("ShopBack"), GetParam().Screen);
}

TEST_P(ShopLooksTest, TheShopsPanelsAndInfoWindowFitTheScreen) {
    Start(kLandscape);
    Preview();
    auto& preview = Resolve<IGalleryPreviewPanelController>("Gallery");
    // The preview's own buttons would otherwise share the screen with the shop's panels.
    Await(preview.ClosePopUpAsync({}));
    IUILayoutActor& layout = Resolve<IUILayoutActor>("Gallery");
    const bool isPortrait = GetParam().Screen.Height > GetParam().Screen.Width;
    // An upright case stays in landscape here, because LookUpright makes the turn itself once the
    // panels are open.
    if (!isPortrait)
        Resize(GetParam().Screen);
    Resolve<IGalleryShopPreviewPanelController>("Gallery")
        .OpenPopUpAsync(Gallery("loft", "Harbour Loft"), layout.PanelsLayer(), {})
        .Forget();
    Resolve<IGalleryShopInfoPanelController>("Gallery").OpenPopUpAsync({}, layout.PanelsLayer(), {}).Forget();
    Settle();
    if (isPortrait)
        LookUpright("panels", {"ShopPreviewBack", "ShopPreviewBuy", "ShopInfoButton"});
    else
        Look("panels", {"ShopPreviewBack", "ShopPreviewBuy", "ShopInfoButton"});
    // Both branches meet in landscape with the panels closed, so the info window is opened from
    // the same state and alone.
    Resize(kLandscape);
    Await(Resolve<IGalleryShopPreviewPanelController>("Gallery").ClosePopUpAsync({}));
    Await(Resolve<IGalleryShopInfoPanelController>("Gallery").ClosePopUpAsync({}));

    if (!isPortrait)
        Resize(GetParam().Screen);
    // Opened without data; FillInfoWindow adds the tabs and cells once the window has settled.
    Resolve<IGalleryShopInfoWindowController>("Gallery").OpenPopUpAsync(nullptr, layout.MainLayer(), {}).Forget();
    Settle();
    FillInfoWindow();
    if (isPortrait) {
        LookUpright("info_window", {"ShopInfoBack"});
        // Upright the window is covered, so its back button's corner and its cells are measured
        // only in the landscape cases.
        return;
    }
    Look("info_window", {"ShopInfoBack"});
    ExpectBackInTheCorner(Find("ShopInfoBack"), GetParam().Screen);
    ExpectCellsHoldTheirFaces();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLooksTest, ScreenCases(), ScreenCaseName);

} // namespace
} // namespace velmora
