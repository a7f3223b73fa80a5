/*
 * Keeps a camera's settings and derives its projection from them, its transform and the size of
 * what it draws on. Main cameras that are active stand in one global list, ordered by when they
 * were enlisted, and the last is the current one. Changes to settings, target, transform or
 * enlistment mark the picture as changed.
 */
#include "engine/render/camera.h"

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace velmora::engine {
namespace {

struct MainCameras {
    std::vector<Ref<Camera>> Enabled;
};

} // namespace

VELMORA_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    const auto& cameras = Global<MainCameras>().Enabled;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::SetMain(bool main) {
    _main = main;
    Enlist();
}

float Camera::Aspect() const {
    // Taken as floats, since dividing whole numbers would drop the fraction.
    const Vector2 size = PixelSize();
    return _settings.Aspect.value_or(size.x / size.y);
}

void Camera::CopyFrom(const Camera& other) {
    Edit() = other._settings;
    Transform().SetPosition(other.Transform().Position());
    Transform().SetRotation(other.Transform().Rotation());
}

void Camera::SetTarget(RenderTargetPtr target) {
    _target = std::move(target);
    MarkPictureChanged();
}

Vector2Int Camera::PixelSize() const {
    // At least one pixel each way, so that a screen of zero height does not make Aspect divide by
    // zero.
    return _target ? _target->Size() : glm::max(Vector2Int{CurrentScreen().Width, CurrentScreen().Height}, 1);
}

void Camera::Render() {
    if (!_target)
        throw InvalidOperation("A camera needs a target to render into.");
    Global<RenderSystem>().DrawOffScreen(*this);
}

Projection Camera::Projection() const {
    // For a perspective view this is half the height seen at distance 1: 60 degrees give tan(30°),
    // about 0.577.
    const float halfHeight =
        _settings.Orthographic ? _settings.OrthographicSize : std::tan(glm::radians(_settings.FieldOfView) / 2);
    return {Transform().Position(), Transform().Rotation(), _settings.Orthographic, halfHeight, Aspect(),
            _settings.Near,         _settings.Far};
}

void Camera::Describe(Fields& f) {
    f("main", _main)("orthographic", _settings.Orthographic)("fieldOfView", _settings.FieldOfView);
    f("orthographicSize", _settings.OrthographicSize)("aspect", _settings.Aspect);
    f("near", _settings.Near)("far", _settings.Far)("cullingMask", _settings.CullingMask);
    f("clear", _settings.Clear)("background", _settings.Background);
}

void Camera::OnTransformChanged() {
    MarkPictureChanged();
}

Camera::Settings& Camera::Edit() {
    // Marks the change when called, so the reference is for immediate writing; a later write
    // through it would go unnoticed.
    MarkPictureChanged();
    return _settings;
}

void Camera::Enlist() {
    auto& cameras = Global<MainCameras>().Enabled;
    // Removing it first prevents duplicates and moves a camera enlisted again to the end: with A
    // and B listed, enlisting A gives B, A. References to destroyed cameras go too.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
    if (_main && IsActiveAndEnabled())
        cameras.emplace_back(this);
    MarkPictureChanged();
}

} // namespace velmora::engine
