/*
 * Runs the info window of a gallery for sale: it makes a view for each opening, passes on presses
 * of its back button and sizes the grid's cells. The window's own slide is a lifecycle action
 * added in the constructor, so the opening and closing steps here contain no animation calls. The
 * handler is connected before the base opening step and removed before the base closing step,
 * which bounds the time in which a press is passed on.
 */
#include "screens/shop/shop_info_window.h"

#include "core/commands/instantiate_actor_command.h"
#include "core/settings/settings_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/popups/slide_effects.h"
#include "ui/widgets/grid_layout_group_save_aspect_ratio.h"

namespace velmora {

VELMORA_COMPONENT(GalleryShopInfoWindowView);

void GalleryShopInfoWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton)("_description", _description);
    f("_gridLayoutGroupSaveAspectRatio", _gridLayoutGroupSaveAspectRatio);
    f("_tabsContainer", _tabsContainer)("_tilesContainer", _tilesContainer)("_title", _title);
}

const std::string& GalleryShopInfoWindowView::Title() const {
    // The text widget is the only store of the title, so this returns whatever it shows now,
    // authored text included. The description works the same way.
    return _title->GetText();
}
void GalleryShopInfoWindowView::SetTitle(std::string title) {
    _title->SetText(std::move(title));
}
const std::string& GalleryShopInfoWindowView::Description() const {
    return _description->GetText();
}
void GalleryShopInfoWindowView::SetDescription(std::string description) {
    _description->SetText(std::move(description));
}

void GalleryShopInfoWindowView::OnEnable() {
    // The lambda captures this, so OnDisable has to take it off again; it finds it by the owner
    // given here.
    _backButton->ClickEvent.Add(this, [this] { BackButtonClickedEvent.Raise(); });
}

void GalleryShopInfoWindowView::OnDisable() {
    _backButton->ClickEvent.RemoveAll(this);
}

GalleryShopInfoWindowController::GalleryShopInfoWindowController(IBackpackWindowActorsFactory&,
                                                                 IInstantiateActorCommand& instantiateActorCommand,
                                                                 ISettingsService& settingsService,
                                                                 IScreenService& screenService)
    : _instantiateActorCommand(instantiateActorCommand), _settingsService(settingsService) {
    AddLifecycleActions(std::make_unique<ToLeftEffect>(settingsService.CommonAnimation().FastDuration, screenService));
}

engine::Task<GalleryShopInfoWindowController::ViewRef> GalleryShopInfoWindowController::CreatePopupViewAsync(Token) {
    // There is no co_await here: the view is made in one go, and the token is not looked at.
    co_return _instantiateActorCommand.Execute<IGalleryShopInfoWindowView>();
}

engine::Task<> GalleryShopInfoWindowController::OnOpeningAsync(ViewRef view, GalleryShopInfoWindowDataPtr data,
                                                               Token token) {
    view->BackButtonClickedEvent.AddUnique(this, &GalleryShopInfoWindowController::OnBackClicked);
    co_await BasePopUpController::OnOpeningAsync(view, std::move(data), token);
}

engine::Task<> GalleryShopInfoWindowController::OnOpenedAsync(ViewRef view, GalleryShopInfoWindowDataPtr data,
                                                              Token token) {
    // The data is moved into the base step, so nothing after this line may read it. The cell size
    // needs only the settings.
    co_await BasePopUpController::OnOpenedAsync(view, std::move(data), token);
    // Taken after the await, so the reference into the settings is not held while the coroutine is
    // suspended.
    const GalleryShopItemsInfo& items = _settingsService.Gallery().GalleryShopPreviewItemsInfo;
    view->GridLayoutGroupSaveAspectRatio().SetCellSize(items.BaseCellSize, items.ColumnCount);
}

engine::Task<> GalleryShopInfoWindowController::OnClosingAsync(ViewRef view, GalleryShopInfoWindowDataPtr data,
                                                               Token token) {
    // Removes just this handler, and does so first, so a press during the closing steps is not
    // passed on.
    view->BackButtonClickedEvent.Remove(this, &GalleryShopInfoWindowController::OnBackClicked);
    co_await BasePopUpController::OnClosingAsync(view, std::move(data), token);
}

} // namespace velmora
