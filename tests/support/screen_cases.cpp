/*
 * Checks where controls lie on a screen, in pixels. Both functions take the whole screen as safe
 * when the safe area's width is 0, and both report through EXPECT macros, so a run does not stop
 * at the first misplaced control.
 */
#include "support/screen_cases.h"

#include <algorithm>

namespace velmora {

void ExpectControlsApartInTheSafeArea(const std::vector<sandbox::SeenObject>& shown, const sandbox::Screen& screen,
                                      float slack) {
    const velmora_rect safe =
        screen.SafeArea.width > 0 ? screen.SafeArea : velmora_rect{0, 0, float(screen.Width), float(screen.Height)};
    EXPECT_FALSE(shown.empty());
    for (size_t i = 0; i < shown.size(); ++i) {
        const velmora_rect& a = shown[i].Rect;
        EXPECT_TRUE(a.x >= safe.x - slack && a.y >= safe.y - slack && a.x + a.width <= safe.x + safe.width + slack &&
                    a.y + a.height <= safe.y + safe.height + slack)
            << shown[i].Path;
        // Each pair is compared once. Controls may touch, since equal edges count as apart;
        // `slack` does not loosen this.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const velmora_rect& b = shown[j].Rect;
            EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y)
                << shown[i].Path << " on " << shown[j].Path;
        }
    }
}

void ExpectBackInTheCorner(const sandbox::SeenObject& back, const sandbox::Screen& screen) {
    const velmora_rect safe =
        screen.SafeArea.width > 0 ? screen.SafeArea : velmora_rect{0, 0, float(screen.Width), float(screen.Height)};
    // Units per pixel: the canvas is at least 1920 x 1080 units, or 1080 x 1920 upright.
    const bool isUpright = screen.Height > screen.Width;
    // At 1280 x 720 the scale is 2/3, so the button starts 26.7 pixels in and is 74.7 wide. At
    // 2400 x 1080 the smaller ratio, 1, counts, and a safe area from x = 120 puts it at 160.
    const float scale =
        std::min(float(screen.Width) / (isUpright ? 1080 : 1920), float(screen.Height) / (isUpright ? 1920 : 1080));
    EXPECT_NEAR(back.Rect.x, safe.x + 40 * scale, 1) << back.Path;
    EXPECT_NEAR(back.Rect.y, safe.y + 32 * scale, 1) << back.Path;
    EXPECT_NEAR(back.Rect.width, 112 * scale, 1) << back.Path;
    EXPECT_NEAR(back.Rect.height, 112 * scale, 1) << back.Path;
}

} // namespace velmora
