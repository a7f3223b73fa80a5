#pragma once

#include "model/backpack_item.h"
#include "model/gallery_data.h"
#include "screens/backpack/category_tab.h"
#include "screens/backpack/inventory_item_filter.h"
#include "screens/backpack/item_cell.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/popups/popup_view.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class GridLayoutGroupSaveAspectRatio;
class IBackpackWindowActorsFactory;
class IInstantiateActorCommand;
class IScreenService;
class ISettingsService;

/// A gallery for sale, as its info window is opened with.
struct GalleryShopInfoWindowData {
    std::string Title, Description;
    /// The kinds of item to list.
    GalleryInventoryItemFilter Filter = GalleryInventoryItemFilter::AllWithoutPictures;
    /// The gallery's items by kind.
    std::map<GalleryItemType, std::vector<BackpackItemPtr>> Items;
    GalleryDataPtr GalleryData;
};

using GalleryShopInfoWindowDataPtr = std::shared_ptr<GalleryShopInfoWindowData>;

class IGalleryShopInfoWindowView : public virtual IPopUpView {
public:
    engine::Event<> BackButtonClickedEvent;

    /// The category tabs, under `TabContainer`, and the item cells, under `TileContainer`.
    std::vector<engine::Ref<IBackpackWindowCategoryActor>> Tabs;
    std::vector<engine::Ref<IBackpackWindowItemActor>> Tiles;

    virtual engine::RectTransform& TabContainer() const = 0;
    virtual engine::RectTransform& TileContainer() const = 0;
    virtual velmora::GridLayoutGroupSaveAspectRatio& GridLayoutGroupSaveAspectRatio() const = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
};

class GalleryShopInfoWindowView final : public PopupView, public IGalleryShopInfoWindowView {
public:
    engine::RectTransform& TabContainer() const override { return *_tabsContainer; }
    engine::RectTransform& TileContainer() const override { return *_tilesContainer; }
    velmora::GridLayoutGroupSaveAspectRatio& GridLayoutGroupSaveAspectRatio() const override {
        return *_gridLayoutGroupSaveAspectRatio;
    }
    const std::string& Title() const override;
    void SetTitle(std::string title) override;
    const std::string& Description() const override;
    void SetDescription(std::string description) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _description, _title;
    engine::Ref<velmora::GridLayoutGroupSaveAspectRatio> _gridLayoutGroupSaveAspectRatio;
    engine::Ref<engine::RectTransform> _tabsContainer, _tilesContainer;
};

/// The full window about a gallery for sale. It shows the view's own texts and leaves the tabs and the grid to whoever
/// fills them; it only sizes the grid's cells to the window's width, once per opening. Its back button is the only
/// way out that it offers, and it does not close the window itself.
///
///     window.BackButtonClickedEvent.Add(this, &ShopInfoState::OnBackClicked);
///     window.OpenPopUpAsync(data, LayoutActor().MainLayer(), DisposeToken()).Forget();
///     ...
///     co_await window.ClosePopUpAsync(token);
///
/// Each opening makes a new view, which its close destroys; the data may be null.
class IGalleryShopInfoWindowController : public virtual IPopupControllerOf<GalleryShopInfoWindowDataPtr> {
public:
    /// Once per press while the window is open.
    engine::Event<> BackButtonClickedEvent;
};

class GalleryShopInfoWindowController final
    : public BasePopUpController<IGalleryShopInfoWindowView, GalleryShopInfoWindowDataPtr>,
      public IGalleryShopInfoWindowController {
public:
    /// The most items that the window would list.
    static constexpr int ItemsRestrictionCount = 50;

    GalleryShopInfoWindowController(IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                                    IInstantiateActorCommand& instantiateActorCommand,
                                    ISettingsService& settingsService, IScreenService& screenService);

private:
    using Token = engine::CancellationToken;

    engine::Task<ViewRef> CreatePopupViewAsync(Token token) override;
    engine::Task<> OnOpeningAsync(ViewRef view, GalleryShopInfoWindowDataPtr data, Token token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, GalleryShopInfoWindowDataPtr data, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, GalleryShopInfoWindowDataPtr data, Token token) override;
    void OnBackClicked() { BackButtonClickedEvent.Raise(); }

    IInstantiateActorCommand& _instantiateActorCommand;
    ISettingsService& _settingsService;
};

} // namespace velmora
