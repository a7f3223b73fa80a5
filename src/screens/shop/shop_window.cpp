/*
 * Fills the shop window with one tile per gallery and passes the presses of its buttons on to
 * whoever listens to the controller. An opening clears old tiles, builds new ones and starts a
 * background load of each snapshot; the closing unhooks the events, and the closed step destroys
 * the tiles. The tile list lives in the view, so both the opening and the clean-up reach it there.
 * The view itself only turns its back button's click into an event.
 */
#include "screens/shop/shop_window.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "model/gallery_storage_service.h"
#include "ui/popups/slide_effects.h"

namespace velmora {

VELMORA_COMPONENT(GalleryShopWindowView);

void GalleryShopWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton)("_scrollView", _scrollView)("_title", _title);
}

const std::string& GalleryShopWindowView::Title() const {
    return _title->GetText();
}
void GalleryShopWindowView::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}

// Paired with OnDisable: each enabling adds a new handler, so without the removal a window enabled
// twice would raise BackButtonClicked twice for one press.
void GalleryShopWindowView::OnEnable() {
    _backButton->ClickEvent.Add(this, [this] { BackButtonClicked.Raise(); });
}

void GalleryShopWindowView::OnDisable() {
    _backButton->ClickEvent.RemoveAll(this);
}

GalleryShopWindowController::GalleryShopWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                                         ISettingsService& settingsService,
                                                         IGalleryStorageService& galleryStorageService,
                                                         IScreenService& screenService)
    : PooledPopUpController(instantiateActorCommand), _galleryStorageService(galleryStorageService) {
    AddLifecycleActions(std::make_unique<ToLeftEffect>(settingsService.CommonAnimation().FastDuration, screenService));
}

engine::Task<> GalleryShopWindowController::OnOpeningAsync(ViewRef view, GalleriesDataList dataList, Token token) {
    // An opening of a window that is already open starts over, and must not show its galleries twice.
    DestroyTiles();
    engine::RectTransform& content = view->TilesScrollView().Content();
    for (const GalleryDataPtr& data : dataList.Galleries) {
        const engine::Ref<IGalleryShopWindowTileActor> tile =
            _instantiateActorCommand.Execute<IGalleryShopWindowTileActor>();
        tile->SetParent(&content, false);
        tile->SetTitle(data->Name);
        tile->SetDescription(data->Name);
        tile->BuyButtonClicked.AddUnique(this, &GalleryShopWindowController::OnShopTileClicked);
        // Must come before LoadSnapshot, which asks the storage for the picture by the id that
        // SetData gives the tile.
        tile->SetData(data);
        // Not awaited, so the window opens without waiting for its pictures.
        LoadSnapshot(tile, data).Forget();
        view->Tiles.push_back(tile);
    }
    // A repeated opening may find this handler still in place, as no closing has run in between;
    // AddUnique keeps it single.
    view->BackButtonClicked.AddUnique(this, &GalleryShopWindowController::OnBackButtonClicked);
    co_await PooledPopUpController::OnOpeningAsync(view, std::move(dataList), token);
}

// The events are unhooked before the base closes the window, so a press during the closing is not
// reported. The tiles themselves stay until OnClosedAsync.
engine::Task<> GalleryShopWindowController::OnClosingAsync(ViewRef view, GalleriesDataList dataList, Token token) {
    for (const auto& tile : view->Tiles)
        if (tile)
            tile->BuyButtonClicked.Remove(this, &GalleryShopWindowController::OnShopTileClicked);
    view->BackButtonClicked.Remove(this, &GalleryShopWindowController::OnBackButtonClicked);
    co_await PooledPopUpController::OnClosingAsync(view, std::move(dataList), token);
}

engine::Task<> GalleryShopWindowController::OnClosedAsync(GalleriesDataList dataList, Token token) {
    DestroyTiles();
    co_await PooledPopUpController::OnClosedAsync(std::move(dataList), token);
}

void GalleryShopWindowController::DestroyTiles() {
    if (!_view)
        return;
    for (const auto& tile : _view->Tiles)
        if (tile)
            tile->Destroy();
    // Emptying the list makes a second call harmless: the next opening calls this again after
    // OnClosedAsync already has.
    _view->Tiles.clear();
}

// Takes the tile and the data by value, because the coroutine outlives the loop step that started
// it.
engine::Task<> GalleryShopWindowController::LoadSnapshot(engine::Ref<IGalleryShopWindowTileActor> tile,
                                                         GalleryDataPtr data) {
    engine::TexturePtr texture = co_await _galleryStorageService.GetGallerySnapshot(tile->Id());
    // The window may have closed meanwhile, and taken the tile with it.
    if (tile)
        tile->SetupSnapshot(texture);
    // Done even when the tile is gone, so the picture is kept with the gallery. The move must
    // follow SetupSnapshot, which still needs the texture.
    data->Snapshot = std::move(texture);
}

} // namespace velmora
