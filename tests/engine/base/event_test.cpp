/*
 * Checks event dispatch: handlers run in the order they were added, and a raise copes with
 * handlers that remove listeners, destroy objects or throw. Listener writes marks into a shared
 * string, whose text then shows who ran and when.
 */
#include "engine/base/event.h"

#include "engine/async/frame_loop.h"
#include "support/engine_test.h"

namespace velmora::engine {
namespace {

struct Listener final : virtual Object {
    std::string& Calls;
    explicit Listener(std::string& calls) : Calls(calls) {}
    void First(char mark) { Calls += mark; }
    void Second() { Calls += '2'; }
};

using EventTest = EngineTest;

TEST_F(EventTest, KeepsOrderAndDuplicatesAndRemovesOneAtATime) {
    std::string calls;
    Listener listener(calls);
    Event<char> event;
    event.Remove(&listener, &Listener::First);
    event.Add(&listener, &Listener::First);
    event.Add(&listener, &Listener::Second);
    event.Add(&listener, &Listener::First);
    event.Raise('a');
    // Takes away the later of the two entries: 'b' then gives "b2", where losing the earlier one
    // would give "2b".
    event.Remove(&listener, &Listener::First);
    event.Raise('b');
    EXPECT_EQ(calls, "a2ab2");
}

TEST_F(EventTest, HandlersMayRemoveOthersDestroyThemOrDestroyTheEvent) {
    std::string calls;
    Listener removed(calls);
    auto destroyed = std::make_unique<Listener>(calls);
    auto event = std::make_unique<Event<char>>();
    event->Add(this, [&] {
        // The removed listener still hears the raise in progress, as the expected "a" shows, while
        // the destroyed one is skipped.
        event->RemoveAll(&removed);
        destroyed.reset();
        event.reset();
    });
    event->Add(&removed, &Listener::First);
    event->Add(destroyed.get(), &Listener::Second);
    event->Raise('a');
    EXPECT_EQ(calls, "a");
}

TEST_F(EventTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    int reached = 0;
    PhaseEvent(Phase::Update).Add(this, [] { throw std::runtime_error("boom"); });
    PhaseEvent(Phase::Update).Add(this, [&] { ++reached; });
    Step();
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(Log.TakeErrors("boom"), 1);
}

} // namespace
} // namespace velmora::engine
