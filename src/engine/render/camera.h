#pragma once

#include "engine/render/projection.h"
#include "engine/render/render_target.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <optional>

namespace velmora::engine {

enum class CameraClear {
    SolidColor,
    /// Draws over what its target holds. The screen is always cleared.
    Nothing,
};

/// Looks along its object's z axis. The main camera is drawn on the screen; any camera can be rendered into a target.
/// Screen points are pixels from the lower left of what it draws on, viewport points fractions of that, and the z of
/// both is the distance in front of the camera.
///
///     "Camera": {"main": true, "fieldOfView": 5, "near": 0.3, "far": 1000, "background": "$ink"}
///
///     camera.SetTarget(RenderTarget::Create(1800, 1600));
///     camera.Render();
///     Picture picture = camera.Target()->ReadPixels();
class Camera final : public Component {
public:
    /// The active, enabled camera marked as main (of several, the one enabled last), or none.
    static Ref<Camera> Main();
    void SetMain(bool main);

    bool IsOrthographic() const { return _settings.Orthographic; }
    void SetOrthographic(bool orthographic) { Edit().Orthographic = orthographic; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _settings.FieldOfView; }
    void SetFieldOfView(float degrees) { Edit().FieldOfView = degrees; }
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return _settings.OrthographicSize; }
    void SetOrthographicSize(float halfHeight) { Edit().OrthographicSize = halfHeight; }
    /// Width over height: that of what it draws on, unless set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { Edit().Aspect = aspect; }
    float NearClip() const { return _settings.Near; }
    void SetNearClip(float distance) { Edit().Near = distance; }
    float FarClip() const { return _settings.Far; }
    void SetFarClip(float distance) { Edit().Far = distance; }
    LayerMask CullingMask() const { return _settings.CullingMask; }
    void SetCullingMask(LayerMask mask) { Edit().CullingMask = mask; }
    CameraClear Clear() const { return _settings.Clear; }
    void SetClear(CameraClear clear) { Edit().Clear = clear; }
    Color Background() const { return _settings.Background; }
    void SetBackground(Color color) { Edit().Background = color; }

    /// Takes the other's settings, world position and rotation; not its target, nor its being main.
    void CopyFrom(const Camera& other);

    const RenderTargetPtr& Target() const { return _target; }
    void SetTarget(RenderTargetPtr target);
    /// Of its target, or else of the screen.
    Vector2Int PixelSize() const;
    /// Draws the scene as it is now, and the overlays bound to this camera, into the target; throws without one.
    /// Needs the GL context, and leaves the bound framebuffer as it was.
    void Render();

    engine::Projection Projection() const;
    Vector3 ViewportToWorldPoint(Vector3 point) const { return Projection().ToWorld(point); }
    Vector3 WorldToViewportPoint(Vector3 point) const { return Projection().ToViewport(point); }
    Vector3 ScreenToViewportPoint(Vector3 point) const { return point / Vector3(PixelSize(), 1); }
    Vector3 ViewportToScreenPoint(Vector3 point) const { return point * Vector3(PixelSize(), 1); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Ray ViewportPointToRay(Vector2 point) const { return Projection().RayThrough(point); }
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(point / Vector2(PixelSize())); }

    void Describe(Fields& f) override;

private:
    struct Settings {
        bool Orthographic = false;
        float FieldOfView = 60, OrthographicSize = 5, Near = 0.3f, Far = 1000;
        std::optional<float> Aspect;
        LayerMask CullingMask = LayerMask::Everything();
        CameraClear Clear = CameraClear::SolidColor;
        Color Background = Color::Black();
    };

    void OnEnable() override { Enlist(); }
    void OnDisable() override { Enlist(); }
    void OnTransformChanged() override;

    Settings& Edit();
    /// Puts it on the list of main cameras, or takes it off.
    void Enlist();

    Settings _settings;
    bool _main = false;
    RenderTargetPtr _target;
};

} // namespace velmora::engine
