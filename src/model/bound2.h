#pragma once

#include "engine/base/math.h"

#include <memory>
#include <vector>

namespace velmora::engine {
class Fields;
}

namespace velmora {

/// An axis-aligned box in the plane of the wall, with the marks that placement leaves on it.
/// Lists hold boxes by pointer: a container lists its items' own world boxes, so that a mark shows on both.
class Bound2 {
public:
    /// The empty box.
    Bound2() = default;
    explicit Bound2(const engine::Bounds& pattern);
    /// A copy is not empty and not marked as intersecting.
    Bound2(const Bound2& pattern) : Bound2(pattern, {}) {}
    /// A copy moved by `position`: a local box in the world.
    Bound2(const Bound2& pattern, engine::Vector2 position);
    Bound2(engine::Vector3 center, engine::Vector3 size);
    /// Takes everything over, the marks too.
    Bound2& operator=(const Bound2&) = default;

    engine::Vector2 Center() const { return _center; }
    engine::Vector2 Size() const { return _size; }
    engine::Vector2 Min() const { return _min; }
    engine::Vector2 Max() const { return _max; }
    /// The box has received no point yet. Its numbers are then zero, or those from before `Reset`.
    bool IsNaN() const { return _isNaN; }

    /// These two leave the flags and `IsNaN` alone.
    void SetupBounds(engine::Vector3 center, engine::Vector3 size);
    void SetupBounds(const engine::Bounds& bound);
    void SetupMinMax(engine::Vector2 min, engine::Vector2 max);
    /// Works the corners out from the centre and the size.
    void SetupMinMax();

    void Encapsulate(engine::Vector3 point);
    /// Takes in both corners, also those of an empty box.
    void Encapsulate(const Bound2& bounds);
    /// Makes the box start again from the next point.
    void Reset() { _isNaN = true; }

    void Describe(engine::Fields& f);
    void OnLoaded() { SetupMinMax(); }

    /// Set when the box collides with something or leaves the room.
    bool HasIntersections = false;
    /// This part of an object must fit inside a slot's width.
    bool IsSlotBound = false;

private:
    engine::Vector2 _center{}, _size{}, _min{}, _max{};
    bool _isNaN = true;
};

using Bound2Ptr = std::shared_ptr<Bound2>;
using Bound2List = std::vector<Bound2Ptr>;

} // namespace velmora
