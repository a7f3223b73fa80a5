#pragma once

#include "engine/input/touch.h"
#include "support/render_test.h"

namespace velmora {

/// A rendering test with a finger. Points are screen pixels from the lower-left corner.
class CanvasTest : public RenderTest {
protected:
    /// A root canvas on which a unit is a pixel of the 1280x720 screen, with these authored children, laid out.
    engine::SceneObject& SpawnCanvas(const std::string& children);

    /// The first active object with this name; throws when there is none.
    static engine::SceneObject& Named(const std::string& name);
    template <class T>
    static T& Get(const std::string& name) {
        return Named(name).RequireComponent<T>();
    }
    static engine::Rect ScreenRect(const std::string& name) { return Named(name).RectTransform().WorldRect(); }

    /// Each of these runs a frame for every change of the finger.
    void Touch(engine::TouchPhase phase, engine::Vector2 point, int finger = 0);
    void Tap(engine::Vector2 point);
    void Tap(const char* name) { Tap(ScreenRect(name).Center()); }
    /// Comes down at `from` and moves to `to`, where the finger stays.
    void Pull(engine::Vector2 from, engine::Vector2 to, int frames = 10);
    /// The same, lifting at full speed.
    void Flick(engine::Vector2 from, engine::Vector2 to, int frames = 10);
};

testing::Matcher<engine::Rect> IsRect(float x, float y, float width, float height);

} // namespace velmora
