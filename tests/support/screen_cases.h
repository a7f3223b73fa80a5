#pragma once

#include "host/module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {

/// A screen that a test of the looks goes through, and the name that its screenshots end in.
struct ScreenCase {
    const char* Name;
    sandbox::Screen Screen;
};

/// A wide screen, one with a notch at a side, and an upright one:
///
///     INSTANTIATE_TEST_SUITE_P(Screens, ShopLooksTest, ScreenCases(), ScreenCaseName);
inline auto ScreenCases() {
    return testing::Values(ScreenCase{"plain", {1280, 720}}, ScreenCase{"notched", {2400, 1080, {120, 0, 2160, 1040}}},
                           ScreenCase{"portrait", {720, 1280}});
}

inline std::string ScreenCaseName(const testing::TestParamInfo<ScreenCase>& info) {
    return info.param.Name;
}

/// Each control lies inside the screen's safe area, or the whole screen where it has none, give or take `slack`
/// pixels, and on none of the others. There must be one at least.
void ExpectControlsApartInTheSafeArea(const std::vector<sandbox::SeenObject>& shown, const sandbox::Screen& screen,
                                      float slack = 0);

/// A back button lies where every screen puts it: 112 units square, 40 in from the safe area's left and 32 down from
/// its top, so that it does not move when one screen follows another.
void ExpectBackInTheCorner(const sandbox::SeenObject& back, const sandbox::Screen& screen);

} // namespace velmora
