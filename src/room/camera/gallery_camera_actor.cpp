/*
 * Moves the camera along x in three ways: a pan fed by Drag, a glide stepped in OnLateUpdate, and
 * tweens that spring back or travel to a point. _isPan holds the glide back until EndDrag or
 * AutoDragToEnd clears it, and _isMovingByVelocity tells whether a glide is running. Init must
 * come first, since it stores the screen service and the distance that the projections use;
 * SetWidthBounds then sets the limits. Direct moves go through MoveCameraByX and raise
 * CameraMoveEvent, while tween steps raise DragEvent instead.
 */
#include "room/camera/gallery_camera_actor.h"

#include "engine/async/wait.h"
#include "engine/tween/shortcuts.h"
#include "ui/screen/screen_service.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using engine::Vector2;
using engine::Vector3;

VELMORA_COMPONENT(GalleryCameraActor);

Vector3 IGalleryCameraActor::ScreenToWorldPoint(Vector2 screenPoint) const {
    return MainCamera()->ScreenToWorldPoint({screenPoint, CameraPositionZ()});
}

Vector3 IGalleryCameraActor::ScreenToViewportPoint(Vector2 screenPoint) const {
    return MainCamera()->ScreenToViewportPoint({screenPoint, 0});
}

engine::Ray IGalleryCameraActor::ScreenPointToRay(Vector2 screenPoint) const {
    return MainCamera()->ScreenPointToRay(screenPoint);
}

engine::Ray IGalleryCameraActor::ViewportPointToRay(Vector2 viewportPoint) const {
    return MainCamera()->ViewportPointToRay(viewportPoint);
}

Vector3 IGalleryCameraActor::ViewportToWorldPoint(Vector2 viewportPoint) const {
    return MainCamera()->ViewportToWorldPoint({viewportPoint, CameraPositionZ()});
}

Vector2 IGalleryCameraActor::WorldPointToScreen(Vector3 worldPoint) const {
    return MainCamera()->WorldToScreenPoint(worldPoint);
}

Vector3 IGalleryCameraActor::WallBottomToWorldPosition(float positionZ) const {
    return MainCamera()->ScreenToWorldPoint({WorldPointToScreen({}), CameraPositionZ() + positionZ});
}

void GalleryCameraActor::Init(IScreenService& screenService) {
    _screenService = screenService;
    // The camera stands at negative z before the wall, so z = -10 gives a distance of 10. The
    // frustum comes last because it reads this distance.
    _distance = -CameraTransform().Position().z;
    _velocity = 0;
    RecalculateFrustumHalfWidth();
}

float GalleryCameraActor::ScreenRightWorldPointX() const {
    return ScreenToWorldPointX(_screenService->Width());
}

float GalleryCameraActor::ScreenToWorldPointX(float x) const {
    return ScreenToWorldPoint(x, _screenService->Height() / 2);
}

Vector3 GalleryCameraActor::WorldToViewportPoint(Vector3 worldPosition) const {
    return _camera->WorldToViewportPoint(worldPosition);
}

Vector2 GalleryCameraActor::GetFrustumHalfSize(float positionZ) const {
    // At a depth of 10 and a field of view of 6 degrees, 10 * tan(3 degrees) is about 0.52; an
    // aspect ratio of 2 makes the half width about 1.05.
    const float halfHeight = (_distance + positionZ) * std::tan(glm::radians(Fov() / 2));
    return {halfHeight * _screenService->AspectRatio(), halfHeight};
}

float GalleryCameraActor::OverlapCompensation(float targetPosition) const {
    return targetPosition > _xMax ? _xMax : std::max(targetPosition, _xMin);
}

// The sign points back into the room: with bounds 2 and 8, a target of 9 gives -1 and a target of
// 1 gives 1. Exactly 8 gives 0 rather than nothing, so standing on a bound already counts as
// reaching it.
std::optional<float> GalleryCameraActor::Overlap(float targetPosition) const {
    if (_xMin < targetPosition && targetPosition < _xMax)
        return std::nullopt;
    return (targetPosition >= _xMax ? _xMax : _xMin) - targetPosition;
}

void GalleryCameraActor::SetWidthBounds(float xMinPosition, float xMaxPosition) {
    _xMin = xMinPosition;
    _xMax = xMaxPosition;
    // SetX raises no CameraMoveEvent. The clamp also pulls a camera out of the rubber band.
    SetX(OverlapCompensation(Position()));
}

void GalleryCameraActor::SetIsAtEndOfDrag(bool atEnd) {
    if (std::exchange(_isAtEndOfDrag, atEnd) != atEnd)
        OnDragReachEnd.Raise(atEnd, *this);
}

void GalleryCameraActor::Drag(float delta, bool locked) {
    _teleportTween.Kill();
    _returnToEdgeTween.Kill();
    // With the left bound at 2, a band of 0.5 and the camera on the bound, a step of -0.1 aims at
    // 1.9, a fifth of the band, so four fifths of the step are taken, to 1.92. A target a whole
    // band or more past the bound makes the factor 0, and the camera stays.
    const float step = _panMultiplier * delta, target = Position() + step;
    // The left band grows stiffer. The right one follows the finger to its end, where more space is offered.
    const float newX = target < _xMin ? Position() + step * (1 - std::min((_xMin - target) / _overlapDistance, 1.0f))
                                      : std::min(target, EndOfRubberBand());
    if (!locked)
        MoveCameraByX(newX);
    _isPan = true;
}

void GalleryCameraActor::EndDrag(float velocity) {
    _returnToEdgeTween.Kill();
    _isPan = false;
    const std::optional<float> overlap = Overlap(Position());
    // A fling adds to whatever an interrupted glide left in _velocity.
    if (!overlap)
        return SetVelocity(_velocity + _velocityMultiplier * velocity);

    // Within the last tenth of the right band the camera stays.
    _isMovingByVelocity = false;
    // With a band of 0.5, 0.46 past the right bound gives 9.2, rounded up to 10, and stays; 0.44
    // gives 8.8, then 9, and springs back. Past the left bound the overlap is positive, so the
    // camera springs back from there at any depth.
    if (*overlap <= 0 && std::ceil(std::abs(*overlap / _overlapDistance) * 10) >= 10)
        return;
    _velocity = *overlap;
    // Completion lands on the exact bound, worked out at release, and raises the CameraMoveEvent
    // that the steps do not.
    _returnToEdgeTween = engine::TweenMoveBy(CameraTransform(), {*overlap, 0, 0}, _overlapReturnDuration)
                             .OnUpdate([this] { RaiseDrag(); })
                             .OnComplete([this, bound = OverlapCompensation(Position())] { MoveCameraByX(bound); });
}

void GalleryCameraActor::SetVelocity(float velocity) {
    _velocity = velocity;
    _isMovingByVelocity = true;
}

void GalleryCameraActor::OnLateUpdate() {
    constexpr float RestingVelocity = 0.1f;
    if (_isPan || !_isMovingByVelocity)
        return;
    const float target = Position() + _velocity * _overlapReturnSpeed * engine::Time::Delta();
    const std::optional<float> overlap = Overlap(target);
    _velocity *= _dampening;
    _isMovingByVelocity = !overlap && std::abs(_velocity) >= RestingVelocity;
    MoveCameraByX(OverlapCompensation(target));
    RaiseDrag();
    // The velocity is already damped here: with 0.8 and a threshold of 10, 13 becomes 10.4 and
    // shakes, 12 becomes 9.6 and does not. The signs must differ, because a velocity into a bound
    // is opposite to the way back.
    if (overlap && std::abs(_velocity) >= _shakingSpeedForShaking && (_velocity >= 0) != (*overlap >= 0)) {
        StartScreenShake();
        _velocity = 0;
    }
}

void GalleryCameraActor::StartScreenShake() {
    _shakeTween.Kill();
    CameraShakeEvent.Raise();
    _shakeTween = engine::TweenPunchPosition(CameraTransform(), _shakingAmplitude, _shakingDuration);
}

void GalleryCameraActor::StopMoving() {
    _teleportTween.Kill();
    _returnToEdgeTween.Kill();
    _velocity = 0;
    _isMovingByVelocity = false;
}

void GalleryCameraActor::TeleportToGalleryPoint(float worldPointX) {
    // A glide begun in the room that was there would carry the next one's camera away from its place.
    StopMoving();
    MoveCameraByX(OverlapCompensation(worldPointX));
}

// The limit on the right is the band's end, not the bound: with a bound of 8 and a band of 0.5,
// 8.3 is kept, where TeleportToGalleryPoint would give 8.
void GalleryCameraActor::ReturnTo(float worldPointX) {
    StopMoving();
    // Whether it rests at the end is as it was before: nothing looked at it while the camera was away.
    MoveCameraByX(std::clamp(worldPointX, _xMin, std::max(EndOfRubberBand(), _xMin)));
}

void GalleryCameraActor::MoveToGalleryPoint(float worldPointX, float duration) {
    _teleportTween.Kill();
    _teleportTween =
        engine::TweenPositionX(CameraTransform(), OverlapCompensation(worldPointX), duration).OnUpdate([this] {
            // It may start from past the room's end, where the HUD waits for the camera to leave.
            CheckEndOfDrag();
            RaiseDrag();
        });
}

// Drag caps each step at the band's end, so the position comes to equal it and the loop ends. The
// token is checked right after the wait, so a cancelled drive raises no further events.
engine::Task<> GalleryCameraActor::AutoDragToEnd(engine::CancellationToken token) {
    do {
        Drag(_autoDragToEndSpeed * engine::Time::Delta(), false);
        co_await engine::Yield(engine::Phase::EndOfFrame);
        if (token.IsCanceled())
            break;
        CheckEndOfDrag();
        RaiseDrag();
    } while (Position() < EndOfRubberBand());
    // Its steps count as a pan, which holds the glide back; a thing held at the screen's edge glides the room on.
    _isPan = false;
}

void GalleryCameraActor::SetX(float x) {
    const Vector3 position = CameraTransform().LocalPosition();
    CameraTransform().SetLocalPosition({x, position.y, position.z});
}

void GalleryCameraActor::MoveCameraByX(float newX) {
    SetX(newX);
    CameraMoveEvent.Raise();
}

void GalleryCameraActor::RaiseDrag() {
    DragEvent.Raise(CameraTransform().Position());
}

void GalleryCameraActor::Describe(engine::Fields& f) {
    f("_camera", _camera)("_autoDragToEndSpeed", _autoDragToEndSpeed)("_dampening", _dampening);
    f("_overlapDistance", _overlapDistance)("_overlapReturnDuration", _overlapReturnDuration);
    f("_overlapReturnSpeed", _overlapReturnSpeed)("_endOfDragBuffer", _endOfDragBuffer);
    f("_panMultiplier", _panMultiplier)("_velocityMultiplier", _velocityMultiplier);
    f("_shakingAmplitude", _shakingAmplitude)("_shakingDuration", _shakingDuration);
    f("_shakingSpeedForShaking", _shakingSpeedForShaking);
}

} // namespace velmora
