/*
 * Runs a shop panel with a title, a description and one button. A press goes from the button
 * through the view's click relay to the view's ClickedEvent, and from there to the controller's
 * event of the same name. The controller listens from the start of opening until the start of
 * closing, and the base steps of opened and closing wait for the button's slide.
 */
#include "screens/shop/shop_info_panel.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/text.h"
#include "room/gallery_scene_controller.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

VELMORA_COMPONENT(GalleryShopInfoPanelView);

void GalleryShopInfoPanelView::Describe(engine::Fields& f) {
    // ShopPanelView has no fields of its own to describe, so this goes straight to PopupView.
    PopupView::Describe(f);
    f("_button", _button)("_description", _description)("_title", _title);
}

void GalleryShopInfoPanelView::SetData(const GalleryInfoPopupData& data) {
    _title->SetText(data.CollectionTitle);
    _description->SetText(data.CollectionDescription);
}

GalleryShopInfoPanelController::GalleryShopInfoPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                                               ISettingsService& settingsService,
                                                               IScreenService& screenService,
                                                               IGallerySceneController& sceneController)
    : PooledPopUpController(instantiateActorCommand), _settingsService(settingsService), _screenService(screenService) {
    // The scene controller is needed for this call alone, so it is not kept as a member.
    sceneController.AddOwnership(this);
}

engine::Task<> GalleryShopInfoPanelController::OnOpeningAsync(ViewRef view, GalleryInfoPopupData data, Token token) {
    // Connected before the slide in OnOpenedAsync, so a press while the button is still moving in
    // counts.
    view->ClickedEvent.AddUnique(this, &GalleryShopInfoPanelController::OnClicked);
    co_await PooledPopUpController::OnOpeningAsync(view, std::move(data), token);
}

engine::Task<> GalleryShopInfoPanelController::OnOpenedAsync(ViewRef view, GalleryInfoPopupData data, Token token) {
    co_await view->Show(_settingsService.CommonAnimation().PanelDuration, _screenService, token);
    co_await PooledPopUpController::OnOpenedAsync(view, std::move(data), token);
}

engine::Task<> GalleryShopInfoPanelController::OnClosingAsync(ViewRef view, GalleryInfoPopupData data, Token token) {
    // The button stays on screen during the slide out, and a press then must no longer reach the
    // opener.
    view->ClickedEvent.Remove(this, &GalleryShopInfoPanelController::OnClicked);
    co_await view->Hide(_settingsService.CommonAnimation().PanelDuration, _screenService, token);
    co_await PooledPopUpController::OnClosingAsync(view, std::move(data), token);
}

} // namespace velmora
