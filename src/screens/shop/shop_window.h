#pragma once

#include "screens/shop/shop_window_tile.h"
#include "ui/popups/pooled_popup_controller.h"
#include "ui/popups/popup_view.h"

#include <vector>

namespace velmora {

namespace engine {
class ScrollView;
}

class IGalleryStorageService;
class IScreenService;
class ISettingsService;

class IGalleryShopWindowView : public virtual IPopUpView {
public:
    engine::Event<> BackButtonClicked;

    /// The tiles of the open window, in the order of its list.
    std::vector<engine::Ref<IGalleryShopWindowTileActor>> Tiles;

    /// Its content holds the tiles.
    virtual engine::ScrollView& TilesScrollView() const = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
};

class GalleryShopWindowView final : public PopupView, public IGalleryShopWindowView {
public:
    engine::ScrollView& TilesScrollView() const override { return *_scrollView; }
    const std::string& Title() const override;
    void SetTitle(std::string title) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::ScrollView> _scrollView;
    engine::Ref<engine::Text> _title;
};

/// The galleries on offer, as tiles with a buy button each. It only tells of the presses: it never closes itself, and
/// nothing completes it with a gallery, so a close answers none.
///
///     shop.GalleryClickedEvent.Add(this, &ShopState::OnBuy);
///     co_await shop.OpenPopUpAsync(offers, layout.MainLayer(), token);
class IGalleryShopWindowController : public virtual IPopupControllerOf<GalleriesDataList, GalleryDataPtr> {
public:
    /// A tile's buy button, with its gallery.
    engine::Event<GalleryDataPtr> GalleryClickedEvent;
    engine::Event<> BackButtonClickedEvent;
};

/// Builds the tiles anew at every opening and destroys them at the close; the window itself is kept. The snapshots
/// arrive one by one as their files are read, and each is also kept in its gallery's data.
class GalleryShopWindowController final
    : public PooledPopUpController<IGalleryShopWindowView, GalleriesDataList, GalleryDataPtr>,
      public IGalleryShopWindowController {
public:
    GalleryShopWindowController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
                                IGalleryStorageService& galleryStorageService, IScreenService& screenService);

private:
    using Token = engine::CancellationToken;

    engine::Task<> OnOpeningAsync(ViewRef view, GalleriesDataList dataList, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, GalleriesDataList dataList, Token token) override;
    engine::Task<> OnClosedAsync(GalleriesDataList dataList, Token token) override;

    engine::Task<> LoadSnapshot(engine::Ref<IGalleryShopWindowTileActor> tile, GalleryDataPtr data);
    void OnShopTileClicked(GalleryDataPtr data) { GalleryClickedEvent.Raise(std::move(data)); }
    void OnBackButtonClicked() { BackButtonClickedEvent.Raise(); }
    void DestroyTiles();

    IGalleryStorageService& _galleryStorageService;
};

} // namespace velmora
