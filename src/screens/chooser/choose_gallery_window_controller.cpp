/*
 * Runs the gallery carousel from opening to closing. Opening fills the list if needed, builds one
 * tile and one dot for each gallery plus a dot for the shop's page, and subscribes to the view;
 * closing unsubscribes first and destroys the tiles and dots afterwards. A tile's index in Tiles
 * serves as its page number and as its index in the gallery list, so the three must keep the same
 * order. Scrolling drives the dots, the scale of the pages and the choice of buttons, while clicks
 * are passed on as events with the current gallery.
 */
#include "screens/chooser/choose_gallery_window_controller.h"

#include "core/commands/create_controller_command.h"
#include "core/commands/get_actor_command.h"
#include "core/settings/settings_service.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"
#include "model/gallery_storage_service.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/popups/slide_effects.h"
#include "ui/tooltips/choose_gallery_tooltip.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// A page's first child is what is scaled.
void ScaleFirstChild(engine::RectTransform& page, float scale) {
    // Only the child is scaled, so the page's own transform stays as it was. A page without
    // children is skipped.
    if (page.ChildCount() > 0)
        page.Child(0).SetLocalScale({scale, scale, scale});
}

} // namespace

// Subscribes to the storage for the controller's whole life, not for one opening, so a change that
// comes while the window is closed still marks the list for reading.
ChooseGalleryWindowController::ChooseGalleryWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                                             ICreateControllerCommand& createControllerCommand,
                                                             IGetActorCommand& getActorCommand,
                                                             IGalleryStorageService& galleryStorageService,
                                                             ISettingsService& settingsService,
                                                             IScreenService& screenService)
    : PooledPopUpController(instantiateActorCommand), _galleryStorageService(galleryStorageService),
      _settingsService(settingsService), _uiLayoutActor(getActorCommand.Execute<IUILayoutActor>()),
      _chooseGalleryTooltipController(createControllerCommand.Execute<IChooseGalleryTooltipController>(this)) {
    galleryStorageService.GalleriesIsDirtyEvent.Add(this, &ChooseGalleryWindowController::OnGalleriesChanged);
    AddLifecycleActions(std::make_unique<ToRightEffect>(settingsService.CommonAnimation().FastDuration, screenService));
}

void ChooseGalleryWindowController::OnDispose() {
    // The storage service holds a callback into this object, which must be gone before the object
    // is.
    _galleryStorageService.GalleriesIsDirtyEvent.RemoveAll(this);
    PooledPopUpController::OnDispose();
}

void ChooseGalleryWindowController::OnSavePreferencesWindow(GalleryDataPtr data) {
    // Set here directly, so the next opening reads the list again whether or not the storage
    // raises its own event for this save.
    _isDirty = true;
    _galleryStorageService.SaveGalleryPreferences(*data);
}

// Opening and closing

engine::Task<> ChooseGalleryWindowController::OnOpeningAsync(ViewRef view, List dataList, Token token) {
    // Both variables get the new list, because the settings click later reads _popUpData and would
    // otherwise find null there.
    if (!dataList)
        _popUpData = dataList = std::make_shared<GalleriesDataList>();
    if (_isDirty || dataList->Galleries.empty())
        co_await ReadGalleries(*dataList);
    // Cleared only once the read is over, so an opening that does not get this far leaves the flag
    // set and the next one reads again.
    _isDirty = false;
    view->SetData(dataList);

    // One dot for the shop's page, and one for each gallery's.
    AddDot(*view);
    engine::ScrollSnap& carousel = view->GalleriesContentScrollSnap();
    for (const GalleryDataPtr& data : dataList->Galleries) {
        const auto tile = _instantiateActorCommand.Execute<IChooseGalleryWindowTileActor>();
        tile->SetData(data);
        // Not awaited, so the window opens without waiting for the pictures and each tile gets its
        // own when it arrives.
        LoadSnapshot(tile, data).Forget();
        AddDot(*view);
        // The tile is new, so a plain Add cannot subscribe twice; OnClosingAsync takes it off
        // again.
        tile->ClickOnGallerySettingsEvent.Add(this, &ChooseGalleryWindowController::OnClickOnGallerySettingsTile);
        view->Tiles.push_back(tile);
        carousel.AddPage(tile->Transform().Owner());
    }
    view->GalleriesScrollRect().ValueChangedEvent.AddUnique(this,
                                                            &ChooseGalleryWindowController::OnScrollRectValueChanged);
    view->DotssScrollRect().ValueChangedEvent.AddUnique(this, &ChooseGalleryWindowController::OnScrollDots);

    // The shop's page comes after the galleries: with three of them they are pages 0 to 2 and the
    // shop is page 3, matched by four dots.
    carousel.AddPage(view->OpenShopTile().Owner());
    carousel.PageChangedEvent.AddUnique(this, &ChooseGalleryWindowController::OnSelectionChanged);
    // The shop's tile outlives the gallery tiles, so it is moved behind the ones just made. The
    // scroll handler takes the last page to be the shop's.
    view->OpenShopTile().SetAsLastSibling();

    view->OpenShopTileButtonClickedEvent.AddUnique(this, &ChooseGalleryWindowController::OnShopClicked);
    view->ShopButtonClickedEvent.AddUnique(this, &ChooseGalleryWindowController::OnShopClicked);
    view->GoToShopButtonClickedEvent.AddUnique(this, &ChooseGalleryWindowController::OnShopClicked);
    view->BackButtonClickedEvent.AddUnique(this, &ChooseGalleryWindowController::OnBackClicked);
    view->CustomizeButtonClickedEvent.AddUnique(this, &ChooseGalleryWindowController::OnCustomizeButtonClicked);

    // Starts with the gallery buttons; OnScrollRectValueChanged switches them when the shop's page
    // becomes current.
    view->SetShopState(false);
    // OnOpenedAsync turns the carousel to this gallery. An empty id leaves the carousel where it
    // is.
    _lastGalleryId = dataList->SelectedGallery;
    // Must follow the adding of all pages and dots, since the layouts have to place them before
    // they are switched off.
    view->ReleaseLayouts();
    // Once, however often the pooled view is opened.
    view->CloseClick.AddUnique(this, &ChooseGalleryWindowController::OnCloseClicked);
    co_await PooledPopUpController::OnOpeningAsync(view, dataList, token);
}

// Refills the list in place, so everyone who shares it sees the result. It is empty from the call
// until the storage answers, and galleries keep the order in which the storage returns them.
engine::Task<> ChooseGalleryWindowController::ReadGalleries(GalleriesDataList& dataList) {
    dataList.Galleries.clear();
    const GalleriesInfoListDto list = co_await _galleryStorageService.GetGalleriesInfoList();
    for (const GalleryInfoDto& info : list.GalleriesInfo)
        dataList.Add(std::make_shared<GalleryData>(GalleryData{.Id = info.Id,
                                                               .IsEmpty = info.IsEmpty,
                                                               .Name = info.Name,
                                                               .SnapshotAvatarPivot = info.SnapshotAvatarPivot,
                                                               .VisibilityType = info.VisibilityType()}));
}

// Clones the template beside itself and records the clone in Dots, from which OnClosedAsync
// destroys it. The template is inactive, so the clone has to be activated on its own.
void ChooseGalleryWindowController::AddDot(IChooseGalleryWindowView& view) {
    engine::SceneObject& dot = view.Dot().Owner().Clone(view.Dot().Parent());
    view.Dots.push_back(dot.Transform().AsRect());
    dot.SetActive(true);
    view.DotsContentScrollSnap().AddPage(dot);
}

// Both parameters are taken by value, so the coroutine keeps its own copies after the loop that
// started it has moved on.
engine::Task<> ChooseGalleryWindowController::LoadSnapshot(engine::Ref<IChooseGalleryWindowTileActor> tile,
                                                           GalleryDataPtr data) {
    engine::TexturePtr snapshot = co_await _galleryStorageService.GetGallerySnapshot(data->Id);
    // The window may have closed, and taken the tile along, while the picture was read.
    if (tile)
        tile->SetupSnapshot(snapshot);
    // Moved only after the tile has had its copy. The data receives the picture even when the tile
    // is gone.
    data->Snapshot = std::move(snapshot);
}

// Runs its own steps at once and returns the base class's task. The tooltip is started without
// waiting for it, and its flag is set right away, so later openings skip it.
engine::Task<> ChooseGalleryWindowController::OnOpenedAsync(ViewRef view, List dataList, Token token) {
    if (!_galleryStorageService.Tooltips().IsChooseGalleryTooltipShowed) {
        _chooseGalleryTooltipController
            .OpenPopUpAsync({ChooseGalleryTooltipType::FirstTooltip}, _uiLayoutActor->TooltipsLayer(),
                            engine::LinkTokens(token, DisposeToken()))
            .Forget();
        _galleryStorageService.SetTooltipShowed(&TooltipFlags::IsChooseGalleryTooltipShowed);
    }
    // Done after the opening, when the tiles exist and SelectGallery can find the id among them.
    if (!_lastGalleryId.empty())
        SelectGallery(_lastGalleryId);
    return PooledPopUpController::OnOpenedAsync(view, std::move(dataList), std::move(token));
}

// Unsubscribes before the base class starts to close, so clicks and scrolling during the closing
// no longer reach this controller. The tiles themselves stay until OnClosedAsync, so they remain
// visible while the window goes.
engine::Task<> ChooseGalleryWindowController::OnClosingAsync(ViewRef view, List dataList, Token token) {
    view->GalleriesContentScrollSnap().PageChangedEvent.RemoveAll(this);
    view->OpenShopTileButtonClickedEvent.RemoveAll(this);
    view->ShopButtonClickedEvent.RemoveAll(this);
    view->GoToShopButtonClickedEvent.RemoveAll(this);
    view->BackButtonClickedEvent.RemoveAll(this);
    view->CustomizeButtonClickedEvent.RemoveAll(this);
    view->GalleriesScrollRect().ValueChangedEvent.RemoveAll(this);
    view->DotssScrollRect().ValueChangedEvent.RemoveAll(this);
    for (const auto& tile : view->Tiles)
        if (tile)
            tile->ClickOnGallerySettingsEvent.RemoveAll(this);
    return PooledPopUpController::OnClosingAsync(view, std::move(dataList), std::move(token));
}

// The exchange empties Dots and Tiles before anything is destroyed, so no other method can meet a
// dying element through them and the next opening starts with empty vectors.
engine::Task<> ChooseGalleryWindowController::OnClosedAsync(List dataList, Token token) {
    // Out of the pages at once, so that an opening in the same frame does not count them.
    for (const auto& dot : std::exchange(_view->Dots, {}))
        if (dot) {
            dot->Owner().SetActive(false);
            dot->Owner().Destroy();
        }
    for (const auto& tile : std::exchange(_view->Tiles, {}))
        if (tile) {
            tile->SetActive(false);
            tile->Destroy();
        }
    return PooledPopUpController::OnClosedAsync(std::move(dataList), std::move(token));
}

void ChooseGalleryWindowController::OnCloseClicked() {
    // Bound to the controller's life and not to the opening, so disposal is what cancels this
    // closing.
    ClosePopUpAsync(DisposeToken()).Forget();
}

// The carousel

void ChooseGalleryWindowController::SelectGallery(const std::string& id) {
    if (!_view)
        return;
    engine::ScrollSnap& carousel = _view->GalleriesContentScrollSnap();
    // The index of the tile is its page number. The search runs to the end, so of two tiles with
    // one id the later would win.
    for (size_t i = 0; i < _view->Tiles.size(); ++i)
        if (_view->Tiles[i] && _view->Tiles[i]->Id() == id) {
            carousel.SetStartingPage(static_cast<int>(i));
            carousel.GoToPage(static_cast<int>(i));
        }
}

// Scales every page by its distance from the scroll position: full size at the centre,
// TileScaleFactor from one page away. With four pages the step is 1/3; at x = 0.5 pages 1 and 2
// have a nearness of 0.5 and pages 0 and 3 have 0. A factor of 0.8 then gives scales of 0.9 and
// 0.8.
void ChooseGalleryWindowController::OnScrollRectValueChanged(engine::Vector2 position) {
    engine::ScrollSnap& carousel = _view->GalleriesContentScrollSnap();
    const int current = carousel.CurrentPage();
    _view->DotsContentScrollSnap().GoToPage(current);

    const auto& pages = carousel.Pages();
    const auto count = static_cast<int>(pages.size());
    _view->SetShopState(current + 1 == count);
    // A single page, the shop's, lies under the scroll position wherever that is.
    const float step = count >= 2 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
    // A position beyond either end would otherwise shrink the first or last page.
    const float x = std::clamp(position.x, 0.0f, 1.0f);
    const float factor = _settingsService.ChooseGallery().TileScaleFactor;
    for (int i = 0; i < count; ++i) {
        const float nearness =
            step > 0 ? 1 - std::clamp(std::abs(x - static_cast<float>(i) * step) / step, 0.0f, 1.0f) : 1.0f;
        ScaleFirstChild(*pages[i], factor + nearness * (1 - factor));
    }
}

// Shrinks the dots with distance, down to nothing at three steps. With six pages and dots, dot 2
// current and x = 0.4, dots 1 and 2 have scale 1, dot 3 has 2/3, dots 0 and 4 have 1/3, and dot 5
// has 0.
void ChooseGalleryWindowController::OnScrollDots(engine::Vector2 position) {
    const int pages = _view->GalleriesContentScrollSnap().PageCount();
    engine::ScrollSnap& dotsControl = _view->DotsContentScrollSnap();
    const auto& dots = dotsControl.Pages();
    const auto count = static_cast<int>(dots.size());
    const int current = dotsControl.CurrentPage();
    const float step = pages >= 2 ? 1.0f / static_cast<float>(pages - 1) : 0.0f;
    const float x = std::clamp(position.x, 0.0f, 1.0f);
    // The step comes from the number of gallery pages and the elements from the dots, so the
    // smaller count bounds the loop if the two differ.
    for (int i = 0; i < std::min(pages, count); ++i) {
        // The first two and the last two dots stay whole while they are next to the current one.
        const bool fades = (i >= 2 && count - 1 - i >= 2) || std::abs(i - current) >= 2;
        const float scale = fades && step > 0
                                ? 1 - std::clamp(std::abs(x - static_cast<float>(i) * step) / (3 * step), 0.0f, 1.0f)
                                : 1.0f;
        ScaleFirstChild(*dots[i], scale);
    }
}

// Only the current page's settings button takes a tap. The shop's page has an index beyond the
// last tile, so there every button is off.
void ChooseGalleryWindowController::OnSelectionChanged(int index) {
    for (size_t i = 0; i < _view->Tiles.size(); ++i)
        if (_view->Tiles[i])
            _view->Tiles[i]->SetInteractable(static_cast<int>(i) == index);
}

std::optional<size_t> ChooseGalleryWindowController::CurrentTile() const {
    if (_view->Tiles.empty())
        return std::nullopt;
    const int page = _view->GalleriesContentScrollSnap().CurrentPage();
    // The clamp keeps the result a valid index into Tiles: with three tiles, page 1 gives 1 and
    // page 3 gives 2.
    return static_cast<size_t>(std::clamp(page, 0, static_cast<int>(_view->Tiles.size()) - 1));
}

void ChooseGalleryWindowController::OnClickOnGallerySettingsTile() {
    const auto tile = CurrentTile();
    // The list is shared with the opener and may have changed since the tiles were built, so the
    // index is tested against it too.
    if (!tile || *tile >= _popUpData->Galleries.size())
        return;
    // A copy of the pointer keeps the gallery alive even if a listener clears the list during the
    // event.
    const GalleryDataPtr data = _popUpData->Galleries[*tile];
    _lastGalleryId = data->Id;
    PreferencesClickedEvent.Raise(data);
}

void ChooseGalleryWindowController::OnCustomizeButtonClicked() {
    const auto index = CurrentTile();
    if (!index)
        return;
    const auto& tile = _view->Tiles[*index];
    _lastGalleryId = tile->Id();
    // Logged before the event, so the entry is made whatever the listeners do with the window.
    _galleryStorageService.LogGalleryFromChooseGallery(tile->Id());
    CustomizeGalleryClickedEvent.Raise(tile->Data());
}

} // namespace velmora
