/*
 * Keeps the add-wall button at the room's right end and fades it in as that end comes into view.
 * The constructor creates the panel, puts it into the UI layout and hides it. Once StartUpdate is
 * running, MovePanel works out place, alpha and clickability anew each frame and reports crossings
 * of the threshold through SetVisible. Show and Hide switch the actor itself on and off, and what
 * Show sets for place and alpha lasts only until the next MovePanel.
 */
#include "screens/hud/add_wall_panel.h"

#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/gestures/gesture_hub.h"
#include "core/settings/settings_service.h"
#include "engine/async/wait.h"
#include "engine/log/log.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/screen/screen_service.h"

namespace velmora {

namespace {

// Container x positions: the first is used after a width change, the second by Show.
constexpr float kParkedX = 5000, kShownX = -300;

} // namespace

GalleryAddWallPanelController::GalleryAddWallPanelController(
    IGetActorCommand& getActorCommand, IInstantiateActorCommand& instantiateActorCommand,
    IGalleryCameraController& cameraController, IVelmoraGestureRecognizer& gestureRecognizer,
    IScreenService& screenService, ISettingsService& settingsService, IGalleryController& galleryController)
    : _galleryCameraMovementController(cameraController), _screenService(screenService),
      _settingsService(settingsService), _galleryController(galleryController),
      _galleryAddWallPanelActor(instantiateActorCommand.Execute<IGalleryAddWallPanelActor>()),
      _uiLayout(getActorCommand.Execute<IUILayoutActor>()) {
    gestureRecognizer.AddListener(this);
    _uiLayout->AddUIActor(*_galleryAddWallPanelActor, UILayoutLayerType::Panels);
    _galleryAddWallPanelActor->AddWallEvent.Add(this, [this] { AddWallEvent.Raise(); });
    // Measured once and kept as the fade distance. A width of zero cannot cause a division by zero
    // in MovePanel, because the panel then counts as revealed as soon as inView reaches 0.
    _defaultWidth = _galleryAddWallPanelActor->IconRectTransform().Size().x;
    galleryController.WidthChangedEvent.Add(this, &GalleryAddWallPanelController::OnWidthChanged);
    Hide();
}

void GalleryAddWallPanelController::OnDispose() {
    _galleryController.WidthChangedEvent.RemoveAll(this);
    if (_galleryAddWallPanelActor)
        _galleryAddWallPanelActor->AddWallEvent.RemoveAll(this);
}

void GalleryAddWallPanelController::Show() {
    IGalleryAddWallPanelActor& panel = *_galleryAddWallPanelActor;
    panel.SetActive(true);
    engine::LogInfo("GalleryAddWallPanelController.Show()");
    panel.Container().SetAnchoredPosition({kShownX, 0});
    panel.SetAlpha(1);
    panel.SetInteractable(true);
}

void GalleryAddWallPanelController::Hide() {
    _galleryAddWallPanelActor->SetActive(false);
}

engine::Task<> GalleryAddWallPanelController::StartUpdate() {
    // Tested again after each wait, so that MovePanel does not run for a controller that was
    // disposed between two frames.
    while (!IsControllerDead()) {
        MovePanel();
        co_await engine::NextFrame();
    }
}

void GalleryAddWallPanelController::MovePanel() {
    IGalleryAddWallPanelActor& panel = *_galleryAddWallPanelActor;
    const float roomEnd =
        _uiLayout->ScreenToCanvasPoint({_galleryCameraMovementController.ScreenEndRoomPosition(), 0}).x;
    // How much canvas lies to the right of the room's end. With a content width of 1080 and an
    // icon width of 200, a room end at 980 leaves 100, which gives alpha 0.5; at 880 it leaves 200
    // and the panel is fully revealed. A negative result means that the end is still out of view,
    // and alpha is 0.
    const float inView = panel.Content().Size().x - roomEnd;
    const bool isRevealed = inView >= _defaultWidth;
    const float alpha = isRevealed ? 1 : inView > 0 ? inView / _defaultWidth : 0;

    // Full reveal is tested apart from alpha, so the panel counts as visible then even if the
    // threshold is 1 or more.
    SetVisible(isRevealed || alpha > _settingsService.Gallery().AddWallShowThresoldEvent);
    panel.SetAlpha(alpha);
    // A half-faded button takes no clicks; it must be revealed over its whole width first.
    panel.SetInteractable(isRevealed);
    panel.Container().SetAnchoredPosition({roomEnd - _screenService.RightMarginSafeArea(), 0});
}

void GalleryAddWallPanelController::SetVisible(bool visible) {
    // MovePanel calls this every frame, so without this check the events would fire every frame
    // and not just on a change.
    if (visible == _visible)
        return;
    (visible ? AddWallShowedEvent : AddWallHiddenEvent).Raise();
    _visible = visible;
}

void GalleryAddWallPanelController::OnWidthChanged() {
    // Moves the panel away from its old place, which no longer fits the room, until MovePanel next
    // puts it at the new end.
    _galleryAddWallPanelActor->Container().SetAnchoredPosition({kParkedX, 0});
}

} // namespace velmora
