/*
 * Lays out a canvas and moves a finger over it. The gestures are all built on `Touch`, which
 * queues one change and runs one frame, so their length is known: a tap takes 2 frames, a pull
 * `frames` + 1 and a flick `frames` + 2.
 */
#include "support/canvas_test.h"

#include "engine/input/input.h"

namespace velmora {

using namespace engine;

SceneObject& CanvasTest::SpawnCanvas(const std::string& children) {
    // The children are pasted into the array as they are: JSON objects separated by commas, or
    // nothing.
    SceneObject& canvas =
        Spawn(R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {"reference": [1280, 720]}}, "children": [)" +
              children + "]}");
    Step();
    return canvas;
}

SceneObject& CanvasTest::Named(const std::string& name) {
    if (const Ref<SceneObject> object = SceneObject::Find(name))
        return *object;
    throw std::runtime_error("no active object is named " + name);
}

void CanvasTest::Touch(TouchPhase phase, Vector2 point, int finger) {
    Global<Input>().QueueTouch({finger, phase, point});
    Step();
}

void CanvasTest::Tap(Vector2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void CanvasTest::Pull(Vector2 from, Vector2 to, int frames) {
    Touch(TouchPhase::Began, from);
    // Starts at 1 because the finger is already at `from`: 4 frames from 0 to 100 visit 25, 50, 75
    // and 100.
    for (int frame = 1; frame <= frames; ++frame)
        Touch(TouchPhase::Moved, Lerp(from, to, float(frame) / float(frames)));
}

void CanvasTest::Flick(Vector2 from, Vector2 to, int frames) {
    Pull(from, to, frames);
    Touch(TouchPhase::Ended, to);
}

testing::Matcher<Rect> IsRect(float x, float y, float width, float height) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.05f); };
    return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

} // namespace velmora
