#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

namespace velmora::engine {

// These are glm's types: unless it is initialised (`Vector2 size{};`), a variable holds garbage.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle whose (X, Y) is its lower-left corner: y points up everywhere in the engine.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool Overlaps(const Rect& r) const {
        return r.X < X + Width && X < r.X + r.Width && r.Y < Y + Height && Y < r.Y + r.Height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. Any of its sides may have length zero.
struct Bounds {
    Vector3 Center{}, Extents{};

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Matrix& matrix) const;
};

struct Ray {
    Vector3 Origin{}, Direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

inline float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Interpolates with `t` held to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, held to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates toward zero. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
int TruncateToInt(double value);

/// Turns about z, then x, then y; a positive z angle is counter-clockwise on screen.
Quaternion FromEulerDegrees(Vector3 degrees);
/// The inverse of `FromEulerDegrees`, each angle in [0, 360).
Vector3 ToEulerDegrees(Quaternion rotation);

} // namespace velmora::engine
