/*
 * Runs the panel with the back and buy buttons over a gallery for sale. Each button's click is
 * relayed to its own event on the view, and the controller raises its matching event in turn. The
 * buttons are live from just before they slide in until just before they slide out.
 */
#include "screens/shop/shop_preview_panel.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/text.h"
#include "ui/widgets/button_actor.h"

#include <fmt/format.h>

namespace velmora {

VELMORA_COMPONENT(GalleryShopPreviewPanelView);

void GalleryShopPreviewPanelView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton)("_buyButton", _buyButton)("_buyButtonTitle", _buyButtonTitle);
}

// The markup is part of the text, so a price of 300 gives "buy for <sprite=5> 300".
void GalleryShopPreviewPanelView::SetData(const GalleryData& data) {
    // The sprite set of the caption has the coin at 5.
    _buyButtonTitle->SetText(fmt::format("buy for <sprite=5> {}", data.Price));
}

GalleryShopPreviewPanelController::GalleryShopPreviewPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                                                     ISettingsService& settingsService,
                                                                     IScreenService& screenService)
    : PooledPopUpController(instantiateActorCommand), _settingsService(settingsService), _screenService(screenService) {
}

engine::Task<> GalleryShopPreviewPanelController::OnOpenedAsync(ViewRef view, GalleryDataPtr data, Token token) {
    // Both handlers are connected before the slide is awaited, so a press during it is not lost.
    view->BackClickedEvent.AddUnique(this, &GalleryShopPreviewPanelController::OnBackClicked);
    view->BuyClickedEvent.AddUnique(this, &GalleryShopPreviewPanelController::OnBuyClicked);
    co_await view->Show(_settingsService.CommonAnimation().PanelDuration, _screenService, token);
    co_await PooledPopUpController::OnOpenedAsync(view, std::move(data), token);
}

engine::Task<> GalleryShopPreviewPanelController::OnClosingAsync(ViewRef view, GalleryDataPtr data, Token token) {
    // Both go before the slide, during which the buttons can still be seen; a late press on buy
    // would otherwise reach the opener of a closing panel.
    view->BackClickedEvent.Remove(this, &GalleryShopPreviewPanelController::OnBackClicked);
    view->BuyClickedEvent.Remove(this, &GalleryShopPreviewPanelController::OnBuyClicked);
    co_await view->Hide(_settingsService.CommonAnimation().PanelDuration, _screenService, token);
    // The data is moved only here, at its last use.
    co_await PooledPopUpController::OnClosingAsync(view, std::move(data), token);
}

} // namespace velmora
