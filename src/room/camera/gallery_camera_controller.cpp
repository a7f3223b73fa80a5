/*
 * Connects gestures, screen turns and purchases to the camera actor, and turns the camera's moves
 * into events for the room. A pan runs from GestureStateChanged through FollowFinger to the
 * actor's Drag and finishes in EndDrag; the actor's CameraMoveEvent comes back through
 * OnCameraMove. SetupGalleryWidth gives the actor its bounds and must run again whenever the field
 * of view changes. _landscapePositionX keeps the place to return to after a turn upright, until
 * the turn back, a teleport or a purchase clears it.
 */
#include "room/camera/gallery_camera_controller.h"

#include "core/gestures/gesture_hub.h"
#include "core/settings/settings_service.h"
#include "engine/async/wait.h"
#include "purchase/add_space.h"
#include "room/gallery_scene_controller.h"
#include "ui/screen/screen_service.h"

namespace velmora {

GalleryCameraController::GalleryCameraController(engine::Ref<IGalleryCameraActor> galleryCameraActor,
                                                 IScreenService& screenService,
                                                 IVelmoraGestureRecognizer& gestureRecognizer,
                                                 IGallerySceneController& sceneController,
                                                 ISettingsService& settingsService, engine::Ref<AddSpace> addSpace)
    : _galleryCameraActor(std::move(galleryCameraActor)), _addSpace(std::move(addSpace)),
      _gestureRecognizer(gestureRecognizer), _screenService(screenService), _settingsService(settingsService) {
    sceneController.AddOwnership(this);
    Actor().Init(screenService);
    Actor().CameraMoveEvent.Add(this, &GalleryCameraController::OnCameraMove);
    Actor().DragEvent.Add(this, &GalleryCameraController::DragInvoke);
    _screenService.ScreenOrientationChangeEvent.Add(this, &GalleryCameraController::OnOrientationChange);
    _gestureRecognizer.AddListener(this);
    _addSpace->OnPurchaseSuccess.Add(this, &GalleryCameraController::OnPurchaseSuccess);
}

// The actor serves every visit, so a listener left on it would still be called once this
// controller is gone.
void GalleryCameraController::OnDispose() {
    _screenService.ScreenOrientationChangeEvent.RemoveAll(this);
    _gestureRecognizer.Unlock(this);
    _gestureRecognizer.RemoveListener(this);
    if (_addSpace)
        _addSpace->OnPurchaseSuccess.RemoveAll(this);
    if (_galleryCameraActor) {
        Actor().CameraMoveEvent.RemoveAll(this);
        Actor().DragEvent.RemoveAll(this);
    }
}

float GalleryCameraController::ScreenEndRoomPosition() const {
    return WorldPointToScreen({_galleryWidth, CameraTransform().Position().y, 0}).x;
}

// Negative for bounds left of the view, positive for bounds right of it, 0 when they overlap it in
// x: with a view from 2 to 6, bounds 0 to 1 give -1 and 8 to 9 give 2.
float GalleryCameraController::GetDistanceToFrustum(const engine::Bounds& bound) const {
    return std::min(bound.Max().x - ScreenLeftWorldPointX(), 0.0f) +
           std::max(bound.Min().x - ScreenRightWorldPointX(), 0.0f);
}

// Forgets the landscape place, so a later turn does not go back to it. OnOrientationChange calls
// the actor's own teleport when upright, which keeps that place.
void GalleryCameraController::TeleportToGalleryPoint(float worldPointX) {
    _landscapePositionX.reset();
    Actor().TeleportToGalleryPoint(worldPointX);
    // The camera may have rested past the room's end, which holds the HUD back until it is known to have left.
    Actor().CheckEndOfDrag();
}

void GalleryCameraController::SetupGalleryWidth(float width) {
    _galleryWidth = width;
    Actor().RecalculateFrustumHalfWidth();
    const float halfView = Actor().FrustumHalfWidth();
    // The camera stays half a view from each end: a width of 10 and a half view of 2 give 2 to 8.
    // A room only 3 wide gives 2 to 2, with no travel between the bounds.
    Actor().SetWidthBounds(halfView, std::max(width - halfView, halfView));
    FrustumUpdatedEvent.Raise(GetFrustumHalfSize(0));
    BoundsChangeEvent.Raise();
}

void GalleryCameraController::OnOrientationChange() {
    constexpr float PortraitFov = 6, LandscapeFov = 5;
    const bool isPortrait = _screenService.IsPortraitOrientation();
    // The room is looked at sideways only, and a turn upright and back is a pause: the camera returns to where the
    // player left it, also past the room's end, so that what waited there (the HUD held back, the offer of more space)
    // is as it was. Meanwhile the avatar is in view, and the end of the drag is not looked at again.
    if (isPortrait && !_landscapePositionX)
        _landscapePositionX = Actor().Position();
    // The position is read before this because the new bounds clamp the camera. The field of view
    // goes first because SetupGalleryWidth derives the half view from it.
    Actor().SetFov(isPortrait ? PortraitFov : LandscapeFov);
    SetupGalleryWidth(_galleryWidth);
    if (isPortrait)
        Actor().TeleportToGalleryPoint(_avatarPositionX);
    else if (const std::optional<float> left = std::exchange(_landscapePositionX, std::nullopt))
        Actor().ReturnTo(*left);
    else
        TeleportToGalleryPoint(_avatarPositionX);
}

void GalleryCameraController::OnCameraMove() {
    const float rightEdge = Actor().Position() + ScreenSize() / 2;
    const bool isAtEnd = rightEdge >= _galleryWidth - _settingsService.Gallery().Camera.EndRoomIntend;
    // The flag is set again only by a move away from the end, so EndRoomEvent comes once per
    // arrival.
    if (std::exchange(_endRoomNotify, !isAtEnd) && isAtEnd)
        EndRoomEvent.Raise();
    CameraMoveEvent.Raise();
}

bool GalleryCameraController::GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) {
    using enum engine::GestureRecognizerState;
    if (mode != GestureMode::Pan)
        return false;
    // In Idle, states other than Began are ignored, so EndDrag is called only for a pan that was
    // begun.
    if (_gestureMode == GestureMode::Idle) {
        if (state == Began) {
            _gestureMode = GestureMode::Pan;
            DragInvoke();
        }
    } else if (state == Executing) {
        FollowFinger();
        DragInvoke();
    } else if (state == Ended || state == Failed) {
        DragInvoke();
        _gestureMode = GestureMode::Idle;
        // The camera goes against the finger, hence the minus: -500 on a screen 1000 wide gives
        // 0.5.
        Actor().EndDrag(-_gestureRecognizer.PanVelocityX() / _screenService.Width());
    }
    return false;
}

void GalleryCameraController::FollowFinger() {
    const Vector2 focus = _gestureRecognizer.Focus();
    // Both points are taken before the camera moves, and their difference keeps the wall under the
    // finger: from world x 3 to 3.2 it is -0.2, and the camera goes left.
    const float before = Actor().ScreenToWorldPoint(focus.x - _gestureRecognizer.PanDeltaX(), focus.y);
    Actor().Drag(before - Actor().ScreenToWorldPoint(focus.x, focus.y), _locked);
    Actor().CheckEndOfDrag();
}

engine::Task<> GalleryCameraController::OnPurchaseSuccess() {
    constexpr float PauseSeconds = 0.5f;
    // Taken before the pause, so that the pause and the drive both follow the visit in which the
    // purchase was made.
    const engine::CancellationToken visit = _addSpace->PurchaseVisit();
    co_await engine::Delay(PauseSeconds, visit);
    _landscapePositionX.reset();
    co_await Actor().AutoDragToEnd(visit);
}

} // namespace velmora
