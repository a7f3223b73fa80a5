#pragma once

#include "core/gestures/gesture_listener.h"
#include "core/ownership/base_controller.h"
#include "room/camera/gallery_camera_actor.h"

#include <optional>

namespace velmora {

class AddSpace;
class IGallerySceneController;
class ISettingsService;
class IVelmoraGestureRecognizer;

/// The gallery scene's way to the camera. See `IGalleryCameraActor` for what is only passed on.
class IGalleryCameraController : public virtual engine::Object {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    engine::Event<> BoundsChangeEvent;
    engine::Event<> CameraMoveEvent;
    /// A pan began, moved or ended, or the camera moved by itself.
    engine::Event<> DragEvent;
    /// Once each time the view comes to the room's right end.
    engine::Event<> EndRoomEvent;
    /// Half the size of the view at the wall.
    engine::Event<Vector2> FrustumUpdatedEvent;

    /// The screen x at which the room ends.
    virtual float ScreenEndRoomPosition() const = 0;
    float CameraPositionX() const { return Actor().CameraPositionX(); }
    float CameraPositionZ() const { return Actor().CameraPositionZ(); }
    engine::Transform& CameraTransform() const { return Actor().CameraTransform(); }
    engine::Ref<engine::Camera> MainCamera() const { return Actor().MainCamera(); }
    float RoomSize() const { return Actor().RoomSize(); }
    float ScreenSize() const { return Actor().ScreenSize(); }
    /// While it is locked, the steps of a pan do not move the camera.
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool locked) = 0;

    void SetVelocity(float velocityX) { Actor().SetVelocity(velocityX); }
    void StopMoving() { Actor().StopMoving(); }
    virtual void TeleportToGalleryPoint(float worldPointX) = 0;
    void MoveToGalleryPoint(float worldPointX, float duration) { Actor().MoveToGalleryPoint(worldPointX, duration); }

    float ScreenLeftWorldPointX() const { return Actor().ScreenLeftWorldPointX(); }
    float ScreenRightWorldPointX() const { return Actor().ScreenRightWorldPointX(); }
    Vector3 ScreenToWorldPoint(Vector2 point) const { return Actor().ScreenToWorldPoint(point); }
    Vector3 ScreenToViewportPoint(Vector2 point) const { return Actor().ScreenToViewportPoint(point); }
    engine::Ray ScreenPointToRay(Vector2 point) const { return Actor().ScreenPointToRay(point); }
    engine::Ray ViewportPointToRay(Vector2 point) const { return Actor().ViewportPointToRay(point); }
    Vector2 WorldPointToScreen(Vector3 point) const { return Actor().WorldPointToScreen(point); }
    Vector3 WorldToViewportPoint(Vector3 point) const { return MainCamera()->WorldToViewportPoint(point); }
    Vector3 ViewportToWorldPoint(Vector2 point) const { return Actor().ViewportToWorldPoint(point); }
    Vector2 GetFrustumHalfSize(float positionZ) const { return Actor().GetFrustumHalfSize(positionZ); }
    Vector3 WallBottomToWorldPosition(float positionZ) const { return Actor().WallBottomToWorldPosition(positionZ); }
    /// Along x: negative for a box left of the view, positive for one right of it, 0 for one that reaches into it.
    virtual float GetDistanceToFrustum(const engine::Bounds& bound) const = 0;

    /// Where the camera goes when the phone is turned.
    virtual void SetupAvatarPosition(float posX) = 0;
    virtual void SetupGalleryWidth(float width) = 0;

protected:
    virtual IGalleryCameraActor& Actor() const = 0;
};

/// Turns pans into camera moves, and keeps the camera's bounds in step with the room and the screen.
class GalleryCameraController final : public BaseController,
                                      public IGalleryCameraController,
                                      public IVelmoraGestureRecognizerListener {
public:
    GalleryCameraController(engine::Ref<IGalleryCameraActor> galleryCameraActor, IScreenService& screenService,
                            IVelmoraGestureRecognizer& gestureRecognizer, IGallerySceneController& sceneController,
                            ISettingsService& settingsService, engine::Ref<AddSpace> addSpace);

    float ScreenEndRoomPosition() const override;
    bool Locked() const override { return _locked; }
    void SetLocked(bool locked) override { _locked = locked; }
    void TeleportToGalleryPoint(float worldPointX) override;
    float GetDistanceToFrustum(const engine::Bounds& bound) const override;
    void SetupAvatarPosition(float posX) override { _avatarPositionX = posX; }
    void SetupGalleryWidth(float width) override;

    /// Whether the next arrival at the room's end is announced.
    bool EndRoomNotify() const { return _endRoomNotify; }
    void SetEndRoomNotify(bool notify) { _endRoomNotify = notify; }
    void DragInvoke() { DragEvent.Raise(); }
    /// Drives the camera to the end of the room that has just been widened.
    engine::Task<> OnPurchaseSuccess();

    GestureListenerPriority Priority() const override { return GestureListenerPriority::CameraMovement; }
    GestureListenerPriority LockFilter() const override { return GestureListenerPriority::None; }
    bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) override;
    void GestureUnlocked() override {}

private:
    IGalleryCameraActor& Actor() const override { return *_galleryCameraActor; }
    void OnDispose() override;
    void OnCameraMove();
    void OnOrientationChange();
    void FollowFinger();

    engine::Ref<IGalleryCameraActor> _galleryCameraActor;
    engine::Ref<AddSpace> _addSpace;
    IVelmoraGestureRecognizer& _gestureRecognizer;
    IScreenService& _screenService;
    ISettingsService& _settingsService;
    GestureMode _gestureMode = GestureMode::Idle;
    float _avatarPositionX = 0, _galleryWidth = 0;
    /// Where the camera rested when the phone was turned upright, until it is turned back or the camera is sent
    /// elsewhere.
    std::optional<float> _landscapePositionX;
    bool _endRoomNotify = true, _locked = false;
};

} // namespace velmora
