#pragma once

#include "core/global_event_service.h"
#include "core/ownership/base_actor.h"
#include "engine/async/cancellation.h"
#include "engine/base/event.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "model/camera_actor.h"
#include "model/room_end_camera.h"

#include <optional>

namespace velmora {

class IScreenService;

/// The gallery's camera, which travels along x between two bounds. It lives in the start-up scene and serves every
/// visit. Screen and viewport points are taken to lie in the wall's plane, z = 0.
class IGalleryCameraActor : public virtual IActor, public virtual IRoomEndCamera {
public:
    /// Not raised by the steps of a tween, nor by new bounds.
    engine::Event<> CameraMoveEvent;
    engine::Event<> CameraShakeEvent;
    /// Each step of a glide, a spring back, a move or the automatic drag, with the camera's position.
    engine::Event<engine::Vector2> DragEvent;
    /// Never raised; see the controller's.
    engine::Event<> EndRoomEvent;
    virtual void SetIsAtEndOfDrag(bool atEnd) = 0;
    /// From the left bound.
    virtual float CameraPositionX() const = 0;
    /// The distance to the wall.
    virtual float CameraPositionZ() const = 0;
    virtual engine::Transform& CameraTransform() const = 0;
    /// Vertical, in degrees.
    virtual float Fov() const = 0;
    virtual void SetFov(float degrees) = 0;
    virtual float FrustumHalfWidth() const = 0;
    virtual engine::Ref<engine::Camera> MainCamera() const = 0;
    /// The world x.
    virtual float Position() const = 0;
    /// The length of the camera's travel.
    virtual float RoomSize() const = 0;
    /// The visible width.
    float ScreenSize() const { return ScreenRightWorldPointX() - ScreenLeftWorldPointX(); }

    virtual void Init(IScreenService& screenService) = 0;
    virtual void SetWidthBounds(float xMinPosition, float xMaxPosition) = 0;
    /// One step of a pan, in world units. A locked one only holds the glide back.
    virtual void Drag(float delta, bool locked) = 0;
    virtual void EndDrag(float velocity) = 0;
    virtual void SetVelocity(float velocity) = 0;
    /// Ends a glide, a glide back and a glide to a point, where the camera is.
    virtual void StopMoving() = 0;
    /// Puts the camera there at once, and ends whatever moved it.
    virtual void TeleportToGalleryPoint(float worldPointX) = 0;
    /// Puts the camera back where it rested before, which may lie in the rubber band past the room's end, and leaves
    /// whether it rests at the end as it was.
    virtual void ReturnTo(float worldPointX) = 0;
    virtual void MoveToGalleryPoint(float worldPointX, float duration) = 0;

    virtual float ScreenLeftWorldPointX() const = 0;
    virtual float ScreenRightWorldPointX() const = 0;
    virtual float ScreenToWorldPointX(float x) const = 0;
    /// The world x.
    float ScreenToWorldPoint(float x, float y) const { return ScreenToWorldPoint({x, y}).x; }
    engine::Vector3 ScreenToWorldPoint(engine::Vector2 screenPoint) const;
    engine::Vector3 ScreenToViewportPoint(engine::Vector2 screenPoint) const;
    engine::Ray ScreenPointToRay(engine::Vector2 screenPoint) const;
    engine::Ray ViewportPointToRay(engine::Vector2 viewportPoint) const;
    engine::Vector3 ViewportToWorldPoint(engine::Vector2 viewportPoint) const;
    engine::Vector2 WorldPointToScreen(engine::Vector3 worldPoint) const;

    virtual void RecalculateFrustumHalfWidth() = 0;
    /// The point, `positionZ` behind the wall, that is seen where the world's origin is.
    engine::Vector3 WallBottomToWorldPosition(float positionZ) const;
    /// Of the view, `positionZ` behind the wall.
    virtual engine::Vector2 GetFrustumHalfSize(float positionZ) const = 0;
    /// Drives to the end of the right rubber band, and stays there; it stops where it is when `token` is cancelled.
    virtual engine::Task<> AutoDragToEnd(engine::CancellationToken token) = 0;
    virtual void CheckEndOfDrag() = 0;
};

/// Must share a root object with its camera.
class GalleryCameraActor final : public BaseActor,
                                 public IGalleryCameraActor,
                                 public ICameraActor,
                                 public ILockPanelItem {
public:
    bool IsAtEndOfDrag() const override { return _isAtEndOfDrag; }
    bool IsPastTheRoomsEnd() const override { return Position() > EndOfRubberBand() - _endOfDragBuffer; }
    void SetIsAtEndOfDrag(bool atEnd) override;
    float CameraPositionX() const override { return Position() - _xMin; }
    float CameraPositionZ() const override { return _distance; }
    engine::Transform& CameraTransform() const override { return _camera->Transform(); }
    float Fov() const override { return _camera->FieldOfView(); }
    void SetFov(float degrees) override { _camera->SetFieldOfView(degrees); }
    float FrustumHalfWidth() const override { return _frustumHalfWidth; }
    engine::Ref<engine::Camera> MainCamera() const override { return _camera; }
    float Position() const override { return Transform().LocalPosition().x; }
    float RoomSize() const override { return _xMax - _xMin; }

    void Init(IScreenService& screenService) override;
    void SetWidthBounds(float xMinPosition, float xMaxPosition) override;
    void Drag(float delta, bool locked) override;
    void EndDrag(float velocity) override;
    void SetVelocity(float velocity) override;
    void StopMoving() override;
    void TeleportToGalleryPoint(float worldPointX) override;
    void ReturnTo(float worldPointX) override;
    void MoveToGalleryPoint(float worldPointX, float duration) override;
    engine::Task<> AutoDragToEnd(engine::CancellationToken token) override;
    void CheckEndOfDrag() override { SetIsAtEndOfDrag(IsPastTheRoomsEnd()); }

    float ScreenLeftWorldPointX() const override { return ScreenToWorldPointX(0); }
    float ScreenRightWorldPointX() const override;
    float ScreenToWorldPointX(float x) const override;
    engine::Vector3 WorldToViewportPoint(engine::Vector3 worldPosition) const override;
    void RecalculateFrustumHalfWidth() override { _frustumHalfWidth = GetFrustumHalfSize(0).x; }
    engine::Vector2 GetFrustumHalfSize(float positionZ) const override;

    /// The position held between the bounds.
    float OverlapCompensation(float targetPosition) const;
    /// For a position at or past a bound, the way back to that bound.
    std::optional<float> Overlap(float targetPosition) const;

    void ItemPopped() override {}
    void Describe(engine::Fields& f) override;

private:
    void OnLateUpdate() override;

    float EndOfRubberBand() const { return _xMax + _overlapDistance; }
    void SetX(float x);
    void MoveCameraByX(float newX);
    void RaiseDrag();
    void StartScreenShake();

    engine::Ref<engine::Camera> _camera;
    /// World units a second.
    float _autoDragToEndSpeed = 5;
    /// What is left of the velocity after each frame of a glide.
    float _dampening = 0.8f;
    /// The length of the rubber band, and the seconds of the spring back.
    float _overlapDistance = 0.5f, _overlapReturnDuration = 0.5f;
    /// From the velocity to world units a second.
    float _overlapReturnSpeed = 3;
    float _panMultiplier = 1, _velocityMultiplier = 1;
    engine::Vector3 _shakingAmplitude{};
    float _shakingDuration = 0;
    /// The least velocity at which hitting a bound shakes the camera.
    float _shakingSpeedForShaking = 10;
    /// How far before the end of the rubber band the camera counts as being there.
    float _endOfDragBuffer = 1;

    engine::Ref<IScreenService> _screenService;
    engine::Tween _returnToEdgeTween, _shakeTween, _teleportTween;
    float _distance = 0, _frustumHalfWidth = 0, _velocity = 0, _xMin = 0, _xMax = 0;
    bool _isMovingByVelocity = false, _isPan = false, _isAtEndOfDrag = false;
};

} // namespace velmora
