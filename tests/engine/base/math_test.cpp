/*
 * Checks that Euler angles survive a trip through a rotation as values from 0 up to 360, and that
 * colour text parses strictly.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace velmora::engine {
namespace {

TEST(Math, EulerAnglesComeBackWithinOneTurn) {
    EXPECT_EQ(ToEulerDegrees(FromEulerDegrees({0, 0, -90})), Vector3(0, 0, 270));
    EXPECT_EQ(ToEulerDegrees(FromEulerDegrees({0, 0, 360})), Vector3(0, 0, 0));
    EXPECT_EQ(ToEulerDegrees(FromEulerDegrees({30, 200, 12.5f})), Vector3(30, 200, 12.5f));
}

TEST(Math, ColoursParseInThreeLengthsOnly) {
    EXPECT_EQ(Color::Parse("#F00"), (Color{1, 0, 0, 1}));
    // The fourth pair is alpha, and lower case digits count too.
    EXPECT_EQ(Color::Parse("#00ff0000"), (Color{0, 1, 0, 0}));
    for (const char* bad : {"", "F00", "#12345", "#GG0000", "#-10000"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

} // namespace
} // namespace velmora::engine
