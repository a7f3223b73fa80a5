/*
 * Converts points both ways between the world and a camera's viewport through `HalfSizeAt`, and
 * builds rays and frustum corners on the same conversion.
 */
#include "engine/render/projection.h"

namespace velmora::engine {

Vector3 Projection::ToWorld(Vector3 viewport) const {
    const Vector2 offset = (Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z);
    return Position + Rotation * Vector3(offset, viewport.z);
}

Vector3 Projection::ToViewport(Vector3 world) const {
    const Vector3 local = glm::conjugate(Rotation) * (world - Position);
    const Vector2 halfSize = HalfSizeAt(local.z);
    // A perspective view has no extent at depth 0, so the division is skipped and x and y come out
    // as 0.5.
    const Vector2 offset = halfSize.x != 0 ? Vector2(local) / halfSize : Vector2{};
    return {offset * 0.5f + 0.5f, local.z};
}

Ray Projection::RayThrough(Vector2 viewport) const {
    // The half size at depth 1 is the slope of the view's edge; with `HalfHeight` 1 and `Aspect`
    // 2, viewport x = 1 gives slope 2.
    const Vector2 slope = Orthographic ? Vector2{} : (viewport * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ToWorld({viewport, Near}), Rotation * glm::normalize(Vector3(slope, 1))};
}

Frustum Projection::Corners() const {
    Frustum corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = ToWorld({i & 1 ? 1 : 0, i & 2 ? 1 : 0, i & 4 ? Far : Near});
    return corners;
}

} // namespace velmora::engine
