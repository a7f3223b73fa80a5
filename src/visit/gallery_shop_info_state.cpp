/*
 * Ties the info window to the orientation of the screen: Enter only subscribes to the back button,
 * while the orientation handlers open and close the window and the rotate request.
 */
#include "visit/gallery_shop_info_state.h"

#include "room/gallery_scene_controller.h"

namespace velmora {

GalleryShopInfoState::GalleryShopInfoState(StateServices& services, IGallerySceneController& owner)
    : VisitState(services, owner),
      _galleryShopInfoWindowController(CreateControllerCommand().Execute<IGalleryShopInfoWindowController>(this)) {
    RegisterAs<IGalleryShopInfoState>();
}

engine::Task<> GalleryShopInfoState::Enter(engine::CancellationToken) {
    Listen(_galleryShopInfoWindowController.BackButtonClickedEvent, &GalleryShopInfoState::OnBackClicked);
    return {};
}

// Waits for the close, unlike the handlers below, so leaving is not finished while the window is
// still closing.
engine::Task<> GalleryShopInfoState::Leave(engine::CancellationToken token) {
    _data = nullptr;
    co_await _galleryShopInfoWindowController.ClosePopUpAsync(token);
}

void GalleryShopInfoState::OnScreenOrientationChanging(engine::ScreenOrientation) {
    if (ScreenService().IsPortraitOrientation())
        RotatePhoneController().Show(SettingsService().Gallery().RotatePhone, DisposeToken()).Forget();
    else
        RotatePhoneController().Hide(DisposeToken()).Forget();
}

// Two landscape changes in a row, as when the phone is turned from one side to the other, open the
// window once, because the second finds it open.
void GalleryShopInfoState::OnScreenOrientationChanged(engine::ScreenOrientation) {
    if (ScreenService().IsPortraitOrientation())
        _galleryShopInfoWindowController.ClosePopUpAsync(DisposeToken()).Forget();
    else if (!_galleryShopInfoWindowController.IsOpen())
        _galleryShopInfoWindowController.OpenPopUpAsync(_data, LayoutActor().MainLayer(), DisposeToken()).Forget();
}

void GalleryShopInfoState::OnBackClicked() {
    ChangeTo<IGalleryShopPreviewState>();
}

} // namespace velmora
