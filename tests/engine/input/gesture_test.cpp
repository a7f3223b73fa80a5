/*
 * Feeds invented touches to the global input, frame by frame, and compares what six recognizers
 * report with the stroke that was drawn. Queue leaves a touch waiting, and the Step inside Send
 * lets the recognizers see it. Their handlers then write changes of state to Reports, count
 * executing frames and add up the movement. TakeReports empties the list between strokes, while
 * the sums run on. The expected numbers rest on 60 frames a second and 160 pixels to the unit.
 */
#include "engine/input/input.h"
#include "engine/input/one_finger_gestures.h"
#include "engine/input/two_finger_gestures.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The six recognizers as the gallery sets them up, on a screen of 160 pixels to the inch.
class GestureTest : public EngineTest {
protected:
    GestureTest() {
        LongPress.MinimumDurationSeconds = 0.3f;
        Pan.ThresholdUnits = 0.1f;
        // Pan waits until the swipe is decided, and the next line lets it run beside a swipe that
        // succeeded. Hence a flick up reports swipe Ended first and then a whole pan.
        Pan.RequireToFail(Swipe);
        Pan.AllowSimultaneousExecution(Swipe);
        Watch(LongPress, "press", 0);
        Watch(Pan, "pan", 100);
        Watch(Swipe, "swipe", 50);
        Watch(Tap, "tap", 200);
        Watch(Scale, "scale", 1);
        Watch(Rotate, "rotate", 3);
        Pan.StateUpdated.Add(this, [this] { Panned += Pan.Delta(); });
        Scale.StateUpdated.Add(this, [this] { Scaled *= Scale.ScaleMultiplier(); });
        Rotate.StateUpdated.Add(this, [this] { Turned += Rotate.RotationDegreesDelta(); });
    }

    void Watch(GestureRecognizer& recognizer, std::string name, int priority) {
        recognizer.SetPriority(priority);
        recognizer.StateUpdated.Add(this, [this, name](GestureRecognizer& source) {
            if (source.State() == GestureRecognizerState::Executing)
                ++Executions;
            else
                Reports.push_back(name + ' ' + EnumName(source.State()));
        });
        Global<Input>().Gestures().Add(recognizer);
    }

    void Queue(TouchPhase phase, Vector2 at, int finger = 0) { Global<Input>().QueueTouch({finger, phase, at}); }
    void Send(TouchPhase phase, Vector2 at, int finger = 0) {
        Queue(phase, at, finger);
        Step();
    }
    void Slide(Vector2 from, Vector2 to, int frames, int finger = 0) {
        // Starts at 1 so that the last step lands exactly on the target; zero frames send nothing,
        // as the strokes without movement need.
        for (int frame = 1; frame <= frames; ++frame)
            Send(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames), finger);
    }
    std::vector<std::string> TakeReports() { return std::exchange(Reports, {}); }

    LongPressGestureRecognizer LongPress;
    PanGestureRecognizer Pan;
    SwipeGestureRecognizer Swipe;
    TapGestureRecognizer Tap;
    ScaleGestureRecognizer Scale;
    RotateGestureRecognizer Rotate;

    std::vector<std::string> Reports;
    int Executions = 0;
    Vector2 Panned{};
    float Scaled = 1, Turned = 0;
};

using enum TouchPhase;

TEST_F(GestureTest, TellsOneFingerStrokesApart) {
    // A pan needs 16 pixels, so the trembling tap, which strays by about 12, stays a tap. The slow
    // climb makes 200 pixels a second and merely pans, while the flick up makes 2400 and swipes
    // too. A press or pan that had begun reports Ended even when cancelled; a cancelled tap
    // reports nothing.
    const struct {
        const char* Name;
        int RestFrames;
        Vector2 Way;
        int MoveFrames;
        TouchPhase End;
        std::vector<std::string> Expected;
    } strokes[]{
        {"tap", 3, {}, 0, Ended, {"tap Ended"}},
        {"trembling tap", 0, {9, 8}, 4, Ended, {"tap Ended"}},
        {"cancelled tap", 3, {}, 0, Cancelled, {}},
        {"hold", 20, {}, 0, Ended, {"press Began", "press Ended"}},
        {"cancelled hold", 20, {}, 0, Cancelled, {"press Began", "press Ended"}},
        {"slow drag", 0, {200, 0}, 60, Ended, {"pan Began", "pan Ended"}},
        {"cancelled drag", 0, {200, 0}, 10, Cancelled, {"pan Began", "pan Ended"}},
        {"sideways flick", 0, {-300, 20}, 2, Ended, {"pan Began", "pan Ended"}},
        {"slow climb", 0, {0, 200}, 60, Ended, {"pan Began", "pan Ended"}},
        {"flick up", 0, {10, 200}, 5, Ended, {"swipe Ended", "pan Began", "pan Ended"}},
        {"hesitant drag", 20, {200, 0}, 10, Ended, {"press Began", "pan Began", "pan Ended", "press Ended"}},
    };
    for (const auto& stroke : strokes) {
        const Vector2 from{500, 300};
        Send(Began, from);
        Step(stroke.RestFrames);
        Slide(from, from + stroke.Way, stroke.MoveFrames);
        Send(stroke.End, from + stroke.Way);
        EXPECT_EQ(TakeReports(), stroke.Expected) << stroke.Name;
    }
}

TEST_F(GestureTest, ATouchWithinOneFrameStillCounts) {
    Queue(Began, {10, 20});
    Send(Ended, {10, 20});
    EXPECT_THAT(TakeReports(), ElementsAre("tap Ended"));
    EXPECT_EQ(Tap.Focus(), Vector2(10, 20));
    EXPECT_EQ(Executions, 0);

    Queue(Began, {0, 0});
    // The lift itself passes the threshold: 116 pixels less 16 leave 100 of panning. Within one
    // frame no time passes to measure a speed over, so the velocity is zero.
    Send(Ended, {116, 0});
    EXPECT_THAT(TakeReports(), ElementsAre("pan Began", "pan Ended"));
    EXPECT_NEAR(Panned.x, 100, 1e-3);
    EXPECT_EQ(Pan.Velocity(), Vector2());
}

TEST_F(GestureTest, AHoldBeginsOnTimeAndExecutesInEveryFrame) {
    Send(Began, {100, 100});
    // Send took the first frame, so this ends 17 frames after the touch, at 0.283 seconds. One
    // more step makes 18 frames, the 0.3 seconds asked for.
    Step(17);
    EXPECT_THAT(Reports, IsEmpty());
    Step();
    EXPECT_THAT(Reports, ElementsAre("press Began"));
    Executions = 0;
    Send(Began, {400, 100}, 1);
    Step(9);
    EXPECT_EQ(Executions, 10);
    EXPECT_EQ(LongPress.Focus(), Vector2(100, 100));
}

TEST_F(GestureTest, ThresholdsFollowTheDensity) {
    // Three times the density makes the threshold 48 pixels: 47 are too few, and 50 pan by 2.
    SetScreen({.Density = 3});
    Send(Began, {0, 0});
    Slide({0, 0}, {47, 0}, 3);
    EXPECT_THAT(Reports, IsEmpty());
    Send(Moved, {50, 0});
    EXPECT_THAT(Reports, ElementsAre("pan Began"));
    EXPECT_NEAR(Panned.x, 2, 1e-3);
}

TEST_F(GestureTest, OnlyAFingerThatLiftsInMotionFlings) {
    const auto release = [&](int restFrames, TouchPhase end) {
        Send(Began, {900, 0});
        // 300 pixels in 15 frames are 20 a frame, or 1200 a second to the left. That speed
        // outlasts one frame of rest but not five.
        Slide({900, 0}, {600, 0}, 15);
        Step(restFrames);
        Send(end, {600, 0});
        return Pan.Velocity().x;
    };
    EXPECT_NEAR(release(0, Ended), -1200, 1);
    EXPECT_NEAR(release(1, Ended), -1200, 1);
    EXPECT_EQ(release(5, Ended), 0);
    EXPECT_EQ(release(0, Cancelled), 0);
}

TEST_F(GestureTest, TwoFingersEitherScaleOrTurn) {
    Send(Began, {400, 300});
    Send(Began, {600, 300}, 1);
    // Scaling counts from 24 pixels beyond the first distance of 200, so going from 224 to 448
    // gives 2. The focus is the middle, (400 + 848) / 2 = 624.
    Slide({600, 300}, {848, 300}, 30, 1);
    EXPECT_EQ(Scale.Focus(), Vector2(624, 300));
    Send(Ended, {848, 300}, 1);
    EXPECT_THAT(TakeReports(), ElementsAre("scale Began", "scale Ended"));
    EXPECT_NEAR(Scaled, 2, 1e-3);

    // The first finger has stayed down.
    Send(Began, {200, 300}, 1);
    // Finger 1 circles the resting one at a constant 200 pixels, so there is nothing to scale. The
    // first 24 pixels of the arc are lost to the threshold, about 6.9 of the 90 degrees.
    for (float degrees = 3; degrees <= 90; degrees += 3)
        Send(Moved, Vector2(400, 300) - 200.0f * Vector2(cos(glm::radians(degrees)), sin(glm::radians(degrees))), 1);
    Send(Cancelled, {400, 300});
    Send(Ended, {400, 100}, 1);
    EXPECT_THAT(TakeReports(), ElementsAre("rotate Began", "rotate Ended"));
    EXPECT_NEAR(Turned, 90 - glm::degrees(24.0f / 200), 0.01);
}

TEST_F(GestureTest, FingersThatMeetLeaveTheScaleFinite) {
    Send(Began, {400, 300});
    Send(Began, {600, 300}, 1);
    // At distance zero a plain ratio would be zero or infinite and spoil the product for good.
    // Scaling starts at 200 - 24 = 176 pixels and ends there, so the product has to return to 1.
    Slide({600, 300}, {400, 300}, 10, 1);
    Slide({400, 300}, {576, 300}, 10, 1);
    EXPECT_NEAR(Scaled, 1, 1e-3);
}

TEST_F(GestureTest, ACapturedTouchStartsNothingButIsStillDelivered) {
    SceneObject& button = SceneObject::Create("Button");
    int delivered = 0;
    Global<Input>().HitTest = [&](Vector2 point) { return point.x < 100 ? &button : nullptr; };
    Global<Input>().TouchEvent.Add(this, [&] { ++delivered; });
    Send(Began, {50, 0});
    Send(Ended, {500, 0});
    EXPECT_THAT(Reports, IsEmpty());
    EXPECT_EQ(delivered, 2);

    Global<Input>().Gestures().CaptureRule = [](SceneObject& object) { return object.Layer() == UILayer; };
    Send(Began, {50, 0});
    Send(Ended, {50, 0});
    EXPECT_THAT(Reports, ElementsAre("tap Ended"));
}

TEST_F(GestureTest, SurvivesALostLiftAFailingHandlerAndRemovalFromAHandler) {
    // Finger 7 never went down, so its movement counts for nothing. Finger 0 then goes down twice
    // without a lift, and the second Began must end the first pan.
    Send(Moved, {5, 5}, 7);
    Send(Began, {0, 0});
    Send(Moved, {100, 0});
    Send(Began, {300, 0});
    EXPECT_THAT(TakeReports(), ElementsAre("pan Began", "pan Ended"));

    // The handler from Watch has noted pan Began by the time this one removes the recognizer, so
    // no pan Ended follows. The exception is logged once and must not keep the later tap from
    // being recognized.
    Pan.StateUpdated.Add(this, [this] {
        Global<Input>().Gestures().Remove(Pan);
        throw std::runtime_error("listener");
    });
    Slide({300, 0}, {400, 0}, 3);
    Send(Ended, {400, 0});
    Send(Began, {0, 0});
    Send(Ended, {0, 0});
    EXPECT_THAT(TakeReports(), ElementsAre("pan Began", "tap Ended"));
    EXPECT_EQ(Log.TakeErrors("listener"), 1);
}

} // namespace
} // namespace velmora
