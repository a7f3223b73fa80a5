/*
 * Vector records that convert to and from the engine's vectors and travel as named components.
 */
#pragma once

#include "engine/base/math.h"

namespace velmora::engine {
class Fields;
}

namespace velmora {

struct Vector2Dto {
    float X = 0, Y = 0;

    Vector2Dto() = default;
    Vector2Dto(float x, float y) : X(x), Y(y) {}
    // The conversion is implicit, so an engine vector can be assigned straight to a wire field.
    Vector2Dto(engine::Vector2 pattern) : X(pattern.x), Y(pattern.y) {}
    // Drops z, and `ToVector3` puts 0 in its place: (1, 2, 3) comes back as (1, 2, 0).
    Vector2Dto(engine::Vector3 pattern) : X(pattern.x), Y(pattern.y) {}

    engine::Vector2 ToVector2() const { return {X, Y}; }
    engine::Vector3 ToVector3() const { return {X, Y, 0}; }

    // Compares the floats exactly, without a tolerance.
    bool operator==(const Vector2Dto&) const = default;
    void Describe(engine::Fields& f);
};

struct Vector3Dto {
    float X = 0, Y = 0, Z = 0;

    Vector3Dto() = default;
    Vector3Dto(float x, float y, float z) : X(x), Y(y), Z(z) {}
    Vector3Dto(engine::Vector3 pattern) : X(pattern.x), Y(pattern.y), Z(pattern.z) {}

    engine::Vector3 ToVector3() const { return {X, Y, Z}; }

    bool operator==(const Vector3Dto&) const = default;
    void Describe(engine::Fields& f);
};

} // namespace velmora
