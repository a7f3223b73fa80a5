/*
 * Casts rays against the enabled box colliders, and against mathematical planes. Both collider
 * casts share `Collect`, which keeps the nearest hits sorted in the caller's span; `Raycast` gives
 * it a single slot and prefers deeper objects on a tie, `RaycastAll` the higher ones.
 */
#include "engine/scene/raycast.h"

#include "engine/base/global.h"
#include "engine/scene/collider_list.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// Boxes in one plane are met at distances that differ by rounding alone.
constexpr float kSameDistance = 1e-3f;

int Depth(const RaycastHit& hit) {
    int depth = 0;
    for (const Transform* parent = hit.Collider->Transform().Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

/// `deeperFirst` settles the order of two hits that are equally near.
bool ComesBefore(const RaycastHit& a, const RaycastHit& b, bool deeperFirst) {
    if (std::abs(a.Distance - b.Distance) > kSameDistance)
        return a.Distance < b.Distance;
    return deeperFirst ? Depth(a) > Depth(b) : Depth(a) < Depth(b);
}

// An insertion sort into a span of fixed size, where the farthest hit drops out once it is full.
// With two slots holding distances 3 and 7, a hit at 5 pushes out the 7 and takes its place. A
// full tie stays behind the earlier hit, which keeps the order of the collider list. An empty span
// yields 0.
int Collect(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers, bool deeperFirst) {
    size_t count = 0;
    for (const Ref<BoxCollider>& collider : Global<ColliderList>().All()) {
        if (!collider || !layers.Contains(collider->Owner().Layer()) || !collider->IsActiveAndEnabled())
            continue;
        const auto distance = collider->Intersect(ray);
        if (!distance || *distance > maxDistance)
            continue;
        const RaycastHit hit{collider, ray.PointAt(*distance), *distance};
        size_t place = count;
        for (; place > 0 && ComesBefore(hit, hits[place - 1], deeperFirst); --place)
            if (place < hits.size())
                hits[place] = hits[place - 1];
        if (place < hits.size())
            hits[place] = hit;
        count = std::min(count + 1, hits.size());
    }
    return static_cast<int>(count);
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RaycastHit hit;
    return Collect(ray, {&hit, 1}, maxDistance, layers, true) > 0 ? std::optional(hit) : std::nullopt;
}

int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers) {
    return Collect(ray, hits, maxDistance, layers, false);
}

// `normal` may have any length but zero. Point (0, 0, 5) with normal (0, 0, -2) gives normal (0,
// 0, -1) and `Distance` 5, which a ray from the origin along +z meets at 5.
Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = glm::normalize(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.Direction, Normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    return -(glm::dot(ray.Origin, Normal) + Distance) / approach;
}

} // namespace velmora::engine
