#pragma once

#include "engine/base/math.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/layers.h"

#include <optional>
#include <span>

// The direction of a ray has length 1, so that distances are in world units.

namespace velmora::engine {

struct RaycastHit {
    Ref<BoxCollider> Collider;
    Vector3 Point{};
    float Distance = 0;
};

/// The nearest hit. Of those equally near, the one deepest in the hierarchy wins: an item before what holds it.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

/// Fills `hits` with the nearest hits and answers how many there are. Of those equally near, the one higher in the
/// hierarchy comes first (a container before its items), then the one that was enabled first. Allocates nothing.
int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers);

/// The points whose dot product with `Normal`, plus `Distance`, is zero.
struct Plane {
    Vector3 Normal{0, 0, -1};
    float Distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);
    /// How far along the ray's line the plane lies: negative when behind its origin, and nothing when parallel.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace velmora::engine
