#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velmora::engine {

/// A box that rays can hit while it is active and enabled (see raycast.h). It follows its object at once, and any of
/// its sides may have length zero. Authored as {"center": [x, y, z], "size": [x, y, z]}.
class BoxCollider final : public Component {
public:
    /// In the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    /// The upright world box around it, also on an inactive object.
    engine::Bounds Bounds() const;
    /// How far along the ray it is met, turned as it is. A ray that starts inside it misses.
    std::optional<float> Intersect(const Ray& ray) const;

    void Describe(Fields& f) override { f("center", _center)("size", _size); }

private:
    void OnEnable() override;

    Vector3 _center{}, _size{1};
    bool _isListed = false;
};

} // namespace velmora::engine
