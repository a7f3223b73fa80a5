/*
 * Holds the longer conversions of the math types: colour text to channels, a box through a matrix,
 * a double to an int, and Euler angles to a quaternion and back. The two Euler functions rely on
 * the same axis order and must change together.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora::engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const size_t digits = text.size() == 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * digits;
        unsigned value = 0;
        if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits)
            return std::nullopt;
        // One digit is scaled by 15, so "#F80" gives 1, 0.533 and 0, and alpha keeps its default
        // of 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    Vector3 extents{};
    // Absolute values add up the farthest reach along each axis: a quarter turn about z takes
    // extents (2, 1, 0) to (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(Vector3(matrix[axis]) * Extents[axis]);
    return {Vector3(matrix * Vector4(Center, 1)), extents};
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping lets not-a-number through, and casting that is undefined, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quaternion FromEulerDegrees(Vector3 degrees) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    return Quaternion(glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
                      glm::angleAxis(radians.z, glm::dvec3(0, 0, 1)));
}

Vector3 ToEulerDegrees(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The arcsine keeps x within 90 degrees of zero, so (100, 0, 0) comes back as the same
    // rotation written (80, 180, 180). Without the clamp, a rounding error past 1 would give
    // not-a-number.
    glm::dvec3 radians(std::asin(std::clamp(-m[2][1], -1.0, 1.0)), 0, 0);
    if (std::abs(m[2][1]) < 0.999999) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pointing straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    Vector3 degrees{};
    for (int axis = 0; axis < 3; ++axis) {
        // A float quaternion carries no more than this; the rounding lets whole angles come back whole.
        const double angle = std::round(glm::degrees(radians[axis]) * 1e4) / 1e4;
        // Wraps -90 to 270 and 360 to 0.
        degrees[axis] = static_cast<float>(std::fmod(angle + 360, 360));
    }
    return degrees;
}

} // namespace velmora::engine
