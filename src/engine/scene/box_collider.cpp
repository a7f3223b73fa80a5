/*
 * Meets a ray with a turned box by bringing the ray into the box's frame and narrowing, axis by
 * axis, the stretch of it that lies between opposite sides.
 */
#include "engine/scene/box_collider.h"

#include "engine/base/global.h"
#include "engine/scene/collider_list.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>

namespace velmora::engine {

VELMORA_COMPONENT(BoxCollider);

Bounds BoxCollider::Bounds() const {
    return engine::Bounds{_center, glm::abs(_size) / 2.0f}.Transformed(Transform().LocalToWorld());
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The box's frame is turned but not scaled, so a scale of zero never has to be inverted.
    const Quaternion unturn = glm::inverse(Transform().Rotation());
    const Vector3 origin = unturn * (ray.Origin - Transform().TransformPoint(_center));
    const Vector3 direction = unturn * ray.Direction;
    const Vector3 extents = glm::abs(_size * Transform().WorldScale()) / 2.0f;

    float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(extents[axis]) || !std::isfinite(origin[axis]))
            return std::nullopt;
        // A ray parallel to these sides either misses or is not limited by them; dividing could
        // give 0 / 0.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float side = std::copysign(extents[axis], direction[axis]);
        enter = std::max(enter, (-side - origin[axis]) / direction[axis]);
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    }
    // From z -5 along +z, a box of depth 1 at the origin gives enter 4.5 and leave 5.5. From its
    // centre, enter is -0.5, a miss. Allowing equality lets a box without depth be hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::OnEnable() {
    // The flag is not cleared here, so enabling the collider again adds no second entry.
    if (!std::exchange(_isListed, true))
        Global<ColliderList>().Add(*this);
}

} // namespace velmora::engine
