/*
 * Feeds touches to the gesture hub frame by frame and records which listeners hear them. Listeners
 * append their name to one shared trace, so the expected strings give both the receivers and their
 * order. Touch queues one event and runs one frame, and Tap and Stroke are built on it, so the
 * length of a gesture is counted in frames. The tests cover delivery by priority, the lock and its
 * filter, the kinds of gesture, and layers that block touches.
 */
#include "core/gestures/gesture_hub.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

#include <deque>
#include <set>

namespace velmora {
namespace {

using Priorities = GestureListenerPriority;
using engine::TouchPhase;

// A listener whose answers a test can change at any moment. OnEvent runs before the name is
// traced, so a handler may change the hub in the middle of a delivery and still appear in the
// trace.
struct Listener final : IVelmoraGestureRecognizerListener {
    Priorities Priority() const override { return Rank; }
    Priorities LockFilter() const override { return Filter; }
    bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) override {
        OnEvent(mode, state);
        *Trace += Name + " ";
        return Consumes;
    }
    void GestureUnlocked() override { OnUnlocked(); }

    std::string Name;
    std::string* Trace = nullptr;
    Priorities Rank{}, Filter{};
    bool Consumes = false;
    std::function<void(GestureMode, engine::GestureRecognizerState)> OnEvent = [](auto, auto) {};
    std::function<void()> OnUnlocked = [] {};
};

struct GestureHubTest : EngineTest {
    Listener& Add(int priority, const std::string& suffix = {}) {
        Listener& listener = Listeners.emplace_back();
        // The listener is added while its rank is still zero, so the expected order depends on the
        // hub reading the priority later than this call.
        Hub.AddListener(listener);
        listener.Name = std::to_string(priority) + suffix;
        listener.Rank = static_cast<Priorities>(priority);
        listener.Trace = &Trace;
        return listener;
    }
    void Touch(TouchPhase phase, engine::Vector2 position, int finger = 0) {
        engine::Global<engine::Input>().QueueTouch({finger, phase, position});
        Step();
    }
    /// Answers who received it.
    std::string Tap() {
        Touch(TouchPhase::Began, {300, 200});
        Touch(TouchPhase::Ended, {300, 200});
        // Empties the trace as well, so the next tap starts from nothing.
        return std::exchange(Trace, "");
    }
    // Ends where the last move arrived: from {600, 360}, six steps of {-40, 0} end at {360, 360}.
    void Stroke(engine::Vector2 from, engine::Vector2 step, int frames, int finger = 0) {
        Touch(TouchPhase::Began, from, finger);
        for (int frame = 0; frame < frames; ++frame)
            Touch(TouchPhase::Moved, from += step, finger);
        Touch(TouchPhase::Ended, from, finger);
    }

    std::string Trace;
    // A deque, because adding at the end leaves references to the other listeners valid, and both
    // the tests and the hub hold such references.
    std::deque<Listener> Listeners;
    VelmoraGestureRecognizerMobile Hub;
};

TEST_F(GestureHubTest, EventsGoDownByPriorityUntilConsumed) {
    Add(4);
    Add(16, "tooltip");
    Listener& editor = Add(16, "editor");
    Listener& info = Add(64);
    // Listeners of equal priority hear in the order they were added.
    EXPECT_EQ(Tap(), "64 16tooltip 16editor 4 ");
    EXPECT_EQ(Hub.Focus(), engine::Vector2(300, 200));
    editor.Consumes = true;
    EXPECT_EQ(Tap(), "64 16tooltip 16editor ");

    // Changes the list during a delivery. The removed editor is not called any more, so 4 hears
    // this tap, while the new 128 has to wait for the next one.
    info.OnEvent = [&](auto, auto) {
        Hub.RemoveListener(info);
        Hub.RemoveListener(editor);
        Add(128);
    };
    EXPECT_EQ(Tap(), "64 16tooltip 4 ");
    // Destroys the listener of priority 4 without removing it from the hub first; the next tap
    // must go on without it.
    Listeners.pop_front();
    EXPECT_EQ(Tap(), "128 16tooltip ");
    Hub.Dispose();
    // A second Dispose has to do nothing.
    Hub.Dispose();
    EXPECT_EQ(Tap(), "");
}

TEST_F(GestureHubTest, TheHoldersFilterDecidesWhoElseHears) {
    for (int priority : {0, 2, 4, 8, 64})
        Add(priority).Consumes = true;
    Listener& holder = Add(16);
    ASSERT_TRUE(Hub.Lock(holder));
    // The holder hears first, and the filter then decides about the rest. 118 adds 4 to 114 and
    // silences both 8 and 4. With 0 the holder is heard twice, at the front and in its usual
    // place, and consuming does not stop the delivery.
    const std::pair<int, const char*> cases[] = {{118, "16 "}, {114, "16 8 4 "}, {0, "16 64 16 8 4 2 "}};
    for (const auto& [filter, heard] : cases) {
        holder.Filter = static_cast<Priorities>(filter);
        EXPECT_EQ(Tap(), heard) << filter;
    }

    // Leaving the list does not give up the lock: the next tap still reaches the holder, which
    // unlocks in its handler. The tap after that goes to 64, which consumes it.
    Hub.RemoveListener(holder);
    holder.OnEvent = [&](auto, auto) { Hub.Unlock(holder); };
    EXPECT_EQ(Tap(), "16 ");
    EXPECT_EQ(Tap(), "64 ");
}

TEST_F(GestureHubTest, TheLockGoesToAnEqualOrHigherListenerThatWasAdded) {
    Listener &camera = Add(4), &first = Add(16, "first"), &second = Add(16, "second"), stranger;
    second.Filter = Priorities::All;
    int losses = 0;
    first.OnUnlocked = [&] {
        ++losses;
        // Unlocking from inside the notification must not take the lock from the new holder.
        Hub.Unlock(first);
    };
    EXPECT_FALSE(Hub.Lock(stranger));
    EXPECT_TRUE(Hub.Lock(first));
    // Locking again succeeds for the holder and does not count as a loss.
    EXPECT_TRUE(Hub.Lock(first));
    EXPECT_FALSE(Hub.Lock(camera));
    EXPECT_TRUE(Hub.Lock(second));
    // The camera does not hold the lock, so this changes nothing.
    Hub.Unlock(camera);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Tap(), "16second ");
}

TEST_F(GestureHubTest, EachKindOfTouchIsReportedInItsMode) {
    std::set<std::string> ended;
    // Shifts and turns are added up from zero, while scale factors are multiplied and so start at
    // 1.
    float panned = 0, scaled = 1, turned = 0;
    Add(4).OnEvent = [&](GestureMode mode, engine::GestureRecognizerState state) {
        if (state == engine::GestureRecognizerState::Ended)
            ended.insert(engine::EnumName(mode));
        panned += mode == GestureMode::Pan ? Hub.PanDeltaX() : 0;
        scaled *= mode == GestureMode::Scale ? Hub.ScaleMultiplier() : 1;
        turned += mode == GestureMode::Rotate ? Hub.RotationDegreesDelta() : 0;
    };
    const auto endedBy = [&](engine::Vector2 step, int frames, int finger = 0) {
        ended.clear();
        // For a second finger, the first is held still at {400, 360}, 200 to the left of where the
        // stroke begins.
        if (finger == 1)
            Touch(TouchPhase::Began, {400, 360});
        Stroke({600, 360}, step, frames, finger);
        if (finger == 1)
            Touch(TouchPhase::Ended, {400, 360});
        return ended;
    };
    EXPECT_EQ(endedBy({0, 0}, 10), std::set<std::string>{"Tap"});
    // Same still finger as above, held for 22 frames instead of 10, which turns the tap into a
    // move.
    EXPECT_EQ(endedBy({0, 0}, 22), std::set<std::string>{"Move"});
    EXPECT_EQ(endedBy({-40, 0}, 6), std::set<std::string>{"Pan"});
    EXPECT_LT(panned, -150);
    // The finger stays down after the swipe, and pans from there.
    EXPECT_EQ(endedBy({0, 40}, 6), (std::set<std::string>{"SwipeUp", "Pan"}));
    EXPECT_EQ(endedBy({0, -40}, 6), (std::set<std::string>{"SwipeDown", "Pan"}));
    // The distance between the fingers grows from 200 to 400, a factor of 2.
    EXPECT_EQ(endedBy({20, 0}, 10, 1), std::set<std::string>{"Scale"});
    EXPECT_GT(scaled, 1.5f);
    // The moving finger ends 170 across and 120 up or down from the other. That is a distance of
    // about 208, so the scale hardly changes, but an angle of about 35 degrees.
    EXPECT_EQ(endedBy({-3, 12}, 10, 1), std::set<std::string>{"Rotate"});
    EXPECT_GT(turned, 20);
}

TEST_F(GestureHubTest, OnlyTouchesOnBlockedLayersStartNoGesture) {
    Add(4);
    engine::SceneObject& panel = Spawn(R"({"layer": "UI"})");
    // Every point hits the panel, so the tap is blocked until the list of blocked layers is
    // emptied.
    engine::Global<engine::Input>().HitTest = [&](engine::Vector2) { return &panel; };
    EXPECT_EQ(Tap(), "");
    Hub.BlockForLayers({});
    EXPECT_EQ(Tap(), "4 ");
}

} // namespace
} // namespace velmora
