/*
 * Ties a headless GL framebuffer to the engine's screen renderer for tests. SetScreenSize changes
 * the size of both together, and Draw lets the engine paint if something changed. Capture, PixelAt
 * and Screenshot draw first, so they show the current state without a separate Draw.
 */
#include "support/render_test.h"

#include "engine/base/screen.h"
#include "engine/render/screen_renderer.h"
#include "support/screenshot_path.h"

#include <algorithm>
#include <filesystem>

namespace velmora {

void RenderTest::SetScreenSize(int width, int height, std::optional<engine::Rect> safeArea) {
    Gl.Resize(width, height);
    engine::Screen screen = engine::CurrentScreen();
    screen.Width = width;
    screen.Height = height;
    screen.SafeArea = safeArea.value_or(engine::Rect::FromCorners({}, screen.Size()));
    screen.Orientation =
        height > width ? engine::ScreenOrientation::Portrait : engine::ScreenOrientation::LandscapeLeft;
    engine::SetScreen(screen);
    engine::InvalidateScreen();
}

bool RenderTest::Draw() {
    return engine::DrawScreenIfChanged();
}

engine::Picture RenderTest::Capture() {
    Draw();
    engine::Picture picture(Gl.Width(), Gl.Height());
    const std::vector<uint8_t> bytes = Gl.ReadPixels();
    // The copy has no bounds check: it relies on the picture having been made with the
    // framebuffer's own width and height.
    std::copy(bytes.begin(), bytes.end(), picture.Data());
    return picture;
}

engine::Pixel RenderTest::PixelAt(int x, int y) {
    return Capture().Cropped({x, y, 1, 1}).At(0, 0);
}

std::string RenderTest::Screenshot(const std::string& name) {
    std::string path = ScreenshotPath(name);
    Draw();
    Gl.SavePng(path);
    return path;
}

void RenderTest::LoseSurface() {
    Gl.LoseContext();
    engine::OnSurfaceLost();
}

// The bounds are compared as int, so they may leave the range of a byte without wrapping:
// IsColor(255, 0, 0) accepts 253 to 257 for R and -2 to 2 for G.
testing::Matcher<engine::Pixel> IsColor(int red, int green, int blue, int tolerance) {
    auto channel = [&](const char* name, uint8_t engine::Pixel::*member, int value) {
        return testing::Field(name, member,
                              testing::SafeMatcherCast<uint8_t>(testing::Matcher<int>(
                                  testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)))));
    };
    return testing::AllOf(channel("R", &engine::Pixel::R, red), channel("G", &engine::Pixel::G, green),
                          channel("B", &engine::Pixel::B, blue));
}

} // namespace velmora
