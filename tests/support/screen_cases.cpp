#include "support/screen_cases.h"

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
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const velmora_rect& b = shown[j].Rect;
            EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y)
                << shown[i].Path << " on " << shown[j].Path;
        }
    }
}

} // namespace velmora
