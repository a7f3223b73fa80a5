/*
 * Keeps a flat box as centre and size, with the corners derived from them. Each change of shape
 * ends in SetupMinMax, so the two forms agree.
 */
#include "model/bound2.h"

#include "engine/serial/fields.h"

namespace velmora {

using engine::Vector2;
using engine::Vector3;

Bound2::Bound2(const engine::Bounds& pattern) : Bound2(pattern.Center, pattern.Size()) {}

Bound2::Bound2(const Bound2& pattern, Vector2 position)
    : Bound2(Vector3(pattern._center + position, 0), Vector3(pattern._size, 0)) {
    // The delegated constructor leaves both marks false, and only this one is carried over.
    IsSlotBound = pattern.IsSlotBound;
}

Bound2::Bound2(Vector3 center, Vector3 size) : _isNaN(false) {
    SetupBounds(center, size);
}

void Bound2::SetupBounds(Vector3 center, Vector3 size) {
    _center = Vector2(center);
    _size = Vector2(size);
    SetupMinMax();
}

void Bound2::SetupBounds(const engine::Bounds& bound) {
    SetupBounds(bound.Center, bound.Size());
}

void Bound2::SetupMinMax(Vector2 min, Vector2 max) {
    _isNaN = false;
    _size = max - min;
    _center = min + _size * 0.5f;
    SetupMinMax();
}

void Bound2::SetupMinMax() {
    _min = _center - _size * 0.5f;
    _max = _center + _size * 0.5f;
}

void Bound2::Encapsulate(Vector3 point) {
    const Vector2 flat(point);
    // The first point becomes both corners. Adding (1, 1) and then (3, 2) gives centre (2, 1.5)
    // and size (2, 1).
    SetupMinMax(_isNaN ? flat : glm::min(_min, flat), _isNaN ? flat : glm::max(_max, flat));
}

void Bound2::Encapsulate(const Bound2& bounds) {
    const Vector3 min(bounds._min, 0), max(bounds._max, 0);
    Encapsulate(min);
    Encapsulate(max);
}

void Bound2::Describe(engine::Fields& f) {
    // The corners are left out, and OnLoaded works them out again.
    f("center", _center)("size", _size)("hasIntersections", HasIntersections)("isSlotBound", IsSlotBound);
}

} // namespace velmora
