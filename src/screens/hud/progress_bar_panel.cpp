/*
 * Feeds the room's progress bar from the camera. While switched on, it turns changes of the bounds
 * into the size of the handle, drags into its position, and moves into a Show of the bar, which
 * fades out by itself. The handlers use the bar without a check, so they may be subscribed only
 * while it exists.
 */
#include "screens/hud/progress_bar_panel.h"

#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/settings/settings_service.h"
#include "engine/async/wait.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_scene_controller.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {

GalleryProgressBarPanelController::GalleryProgressBarPanelController(IGalleryCameraController& cameraController,
                                                                     IInstantiateActorCommand& instantiateActorCommand,
                                                                     IGetActorCommand& getActorCommand,
                                                                     ISettingsService& settingsService,
                                                                     IGallerySceneController& sceneController)
    : _cameraController(cameraController), _settingsService(settingsService),
      _galleryProgressBarPanelActor(instantiateActorCommand.Execute<IGalleryProgressBarPanelActor>()) {
    getActorCommand.Execute<IUILayoutActor>()->AddUIActor(*_galleryProgressBarPanelActor, UILayoutLayerType::Panels);
    // Starts switched off; nothing is subscribed until Show.
    _galleryProgressBarPanelActor->SetActive(false);
    sceneController.AddOwnership(this);
}

engine::Task<> GalleryProgressBarPanelController::Show(engine::CancellationToken token) {
    // After a dispose there is no bar to feed, and a canceled call must not subscribe.
    if (!_galleryProgressBarPanelActor || token.IsCanceled())
        co_return;
    // AddUnique lets Show be called twice in a row without doubling the handlers.
    _cameraController.BoundsChangeEvent.AddUnique(this, &GalleryProgressBarPanelController::OnBoundsChange);
    _cameraController.CameraMoveEvent.AddUnique(this, &GalleryProgressBarPanelController::OnCameraMove);
    _cameraController.DragEvent.AddUnique(this, &GalleryProgressBarPanelController::OnDrag);
    // Sets size and position before the bar is switched on, so it does not come up with old
    // values.
    OnDrag();
    _galleryProgressBarPanelActor->SetActive(true);
    co_await engine::Yield(engine::Phase::PostLateUpdate, token);
}

engine::Task<> GalleryProgressBarPanelController::Hide(engine::CancellationToken token) {
    if (!_galleryProgressBarPanelActor || token.IsCanceled())
        co_return;
    // Comes first, so that no camera event can bring the bar back after the hide.
    Unsubscribe();
    // At once, with its fade and its pending fade-out, so that it is back only with the camera's next move: the end of
    // a visit hides it too, and the next visit's room must not show the last one's bar.
    _galleryProgressBarPanelActor->Hide();
    co_await engine::Yield(engine::Phase::PostLateUpdate, token);
}

void GalleryProgressBarPanelController::OnDispose() {
    // The handlers have to go before the bar does, since they would use it on the next camera
    // event.
    Unsubscribe();
    if (_galleryProgressBarPanelActor)
        _galleryProgressBarPanelActor->Destroy();
}

void GalleryProgressBarPanelController::Unsubscribe() {
    _cameraController.BoundsChangeEvent.RemoveAll(this);
    _cameraController.CameraMoveEvent.RemoveAll(this);
    _cameraController.DragEvent.RemoveAll(this);
}

void GalleryProgressBarPanelController::OnDrag() {
    // Both values depend on the size of the room, so the handle is brought up to date along with
    // the position.
    OnBoundsChange();
    const float travel = _cameraController.RoomSize();
    // In a room of size 20 a camera at 5 gives 0.25. A room without a size gives 0 instead of a
    // division by zero.
    _galleryProgressBarPanelActor->SetProgress(travel > 0 ? _cameraController.CameraPositionX() / travel : 0);
}

void GalleryProgressBarPanelController::OnBoundsChange() {
    const float travel = _cameraController.RoomSize();
    // The share of the room that fits the screen: 5 of 20 gives 0.25. Without a room size it is 1,
    // which the bar shortens to 0.9.
    _galleryProgressBarPanelActor->SetSize(travel > 0 ? _cameraController.ScreenSize() / travel : 1);
}

void GalleryProgressBarPanelController::OnCameraMove() {
    // Called for each move, so the bar stays up while the camera keeps moving and fades once it
    // rests.
    _galleryProgressBarPanelActor->Show(_settingsService.CommonAnimation().FastDuration);
}

} // namespace velmora
