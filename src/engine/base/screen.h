#pragma once

#include "engine/base/math.h"

namespace velmora::engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The surface that the module draws on, in pixels with the origin at the bottom left.
struct Screen {
    int Width = 1280, Height = 720;
    /// Pixels per density-independent point (1/160 inch).
    float Density = 1;
    Rect SafeArea{0, 0, 1280, 720};
    ScreenOrientation Orientation = ScreenOrientation::LandscapeLeft;

    Vector2 Size() const { return {Width, Height}; }
    bool operator==(const Screen&) const = default;
};

const Screen& CurrentScreen();
/// Takes a new state from the host; when it differs, raises `ScreenChangedEvent` and marks the picture changed.
void SetScreen(const Screen& screen);

/// Asks for the next frame to be drawn. Whatever alters the picture calls this; a frame without a call draws nothing.
void MarkPictureChanged();
/// For the renderer: answers whether the picture changed since the last call.
bool TakePictureChanged();

} // namespace velmora::engine
