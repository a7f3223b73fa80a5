#pragma once

#include "engine/image/picture.h"
#include "gl/headless_gl.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace velmora {

/// A running engine that draws into a headless GL framebuffer of 1280x720.
class RenderTest : public EngineTest {
protected:
    /// Resizes the framebuffer and the screen. The safe area is all of it unless given.
    void SetScreenSize(int width, int height, std::optional<engine::Rect> safeArea = {});
    /// Draws the screen if it changed, and says whether it did.
    bool Draw();
    /// Draws and reads the screen.
    engine::Picture Capture();
    /// Draws and reads one pixel, counted from the LOWER left corner.
    engine::Pixel PixelAt(int x, int y);
    /// Draws and writes `name`.png to the folder screenshots/ of the build, and returns the path.
    std::string Screenshot(const std::string& name);
    /// Replaces the GL context and tells the renderer.
    void LoseSurface();

    sandbox::HeadlessGl Gl{1280, 720};
};

/// Matches a pixel whose colour channels are each within `tolerance` of these.
testing::Matcher<engine::Pixel> IsColor(int red, int green, int blue, int tolerance = 2);

} // namespace velmora
