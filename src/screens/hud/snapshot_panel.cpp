/*
 * Shows a frame over the gallery camera's picture and slides a back button in and out beside it.
 * On opening, the controller fits the frame to the snapshot's width, centres it on the avatar and
 * only then brings the button in. A press travels from the button to the view's event and on to
 * the controller's GoBackEvent, as long as the controller is subscribed to the view.
 */
#include "screens/hud/snapshot_panel.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/fitters.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

VELMORA_COMPONENT(GallerySnapshotPanelView);

void GallerySnapshotPanelView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton);
    f("_maskRectTransform", _maskRectTransform)("_maskAspectRatioFitter", _maskAspectRatioFitter);
}

void GallerySnapshotPanelView::OnEnable() {
    // Paired with OnDisable, which removes by the same owner, so enabling the view again does not
    // pile up handlers.
    _backButton->ClickEvent.Add(this, [this] { BackButtonClickedEvent.Raise(); });
}

void GallerySnapshotPanelView::OnDisable() {
    _backButton->ClickEvent.RemoveAll(this);
}

void GallerySnapshotPanelView::SetupMaskPosition(float posX) {
    // Equal x anchors take away any horizontal stretch, which leaves the width to the aspect ratio
    // fitter. The y anchors stay as authored, and SetupMaskSize depends on them.
    _maskRectTransform->SetAnchorMin({posX, _maskRectTransform->AnchorMin().y});
    _maskRectTransform->SetAnchorMax({posX, _maskRectTransform->AnchorMax().y});
}

void GallerySnapshotPanelView::SetupMaskSize(IGalleryCameraController& galleryCameraController,
                                             float snapshotWorldWidth) {
    // The mask's anchors serve as viewport points, so its parent must cover the whole camera view.
    // With edges at world heights 4 and -4 and a snapshot 6 wide, the ratio is 6 / 8 = 0.75. The
    // two y anchors must differ, or the height is zero.
    const float top = galleryCameraController.ViewportToWorldPoint(_maskRectTransform->AnchorMax()).y;
    const float bottom = galleryCameraController.ViewportToWorldPoint(_maskRectTransform->AnchorMin()).y;
    _maskAspectRatioFitter->SetAspectRatio(snapshotWorldWidth / (top - bottom));
}

engine::Task<> GallerySnapshotPanelView::Show(float duration, IScreenService& screenService,
                                              engine::CancellationToken token) {
    return _backButton->Show(duration, screenService, std::move(token));
}

engine::Task<> GallerySnapshotPanelView::Hide(float duration, IScreenService& screenService,
                                              engine::CancellationToken token) {
    return _backButton->Hide(duration, screenService, std::move(token));
}

GallerySnapshotPanelController::GallerySnapshotPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                                               IGalleryCameraController& galleryCameraController,
                                                               ISettingsService& settingsService,
                                                               IScreenService& screenService,
                                                               IGalleryController& galleryController)
    : PooledPopUpController(instantiateActorCommand), _galleryCameraController(galleryCameraController),
      _settingsService(settingsService), _screenService(screenService), _galleryController(galleryController) {}

void GallerySnapshotPanelController::SetupPosition(float posX) {
    // Only x of the converted point is used; a point seen mid-screen gives 0.5. The result holds
    // for the camera's present place, so a camera move calls for a new call.
    if (_view)
        _view->SetupMaskPosition(_galleryCameraController.WorldToViewportPoint({posX, 0, 0}).x);
}

engine::Task<> GallerySnapshotPanelController::OnOpenedAsync(ViewRef view, None data, engine::CancellationToken token) {
    view->SetupMaskSize(_galleryCameraController, GalleryUtility::SnapshotWorldWidth());
    SetupPosition(_galleryController.AvatarPosition());
    view->BackButtonClickedEvent.AddUnique(this, &GallerySnapshotPanelController::OnBack);
    // A hide of no duration puts the button at its hidden place, so the slide after it starts from
    // there.
    co_await view->Hide(0, _screenService, token);
    co_await view->Show(_settingsService.CommonAnimation().PanelDuration, _screenService, token);
    co_await PooledPopUpController::OnOpenedAsync(view, data, token);
}

engine::Task<> GallerySnapshotPanelController::OnClosingAsync(ViewRef view, None data,
                                                              engine::CancellationToken token) {
    // Before the slide, or a double tap would start two saves.
    view->BackButtonClickedEvent.RemoveAll(this);
    co_await view->Hide(_settingsService.CommonAnimation().PanelDuration, _screenService, token);
    // Runs after the slide, so the button has already left when the base closes the view.
    co_await PooledPopUpController::OnClosingAsync(view, data, token);
}

} // namespace velmora
