#pragma once

#include "engine/base/math.h"

#include <array>

namespace velmora::engine {

/// The corners of what a camera sees. Bit 0 of the index is right, bit 1 top, bit 2 far.
using Frustum = std::array<Vector3, 8>;

/// How a camera sees the world at one moment. It looks along its own z axis; depth is the distance along that axis.
/// A viewport point runs from (0, 0) at the lower left to (1, 1), and its z is a depth.
struct Projection {
    Vector3 Position{};
    Quaternion Rotation{1, 0, 0, 0};
    bool Orthographic = false;
    /// Half the height of the view: at any depth when orthographic, else at depth 1.
    float HalfHeight = 1;
    float Aspect = 1, Near = 0, Far = 1;

    Vector2 HalfSizeAt(float depth) const {
        return Vector2{Aspect, 1} * (Orthographic ? HalfHeight : HalfHeight * depth);
    }
    Vector3 ToWorld(Vector3 viewport) const;
    /// A point in the plane of a perspective camera itself gives the centre.
    Vector3 ToViewport(Vector3 world) const;
    /// Starts on the near plane.
    Ray RayThrough(Vector2 viewport) const;
    Frustum Corners() const;
};

} // namespace velmora::engine
