/*
 * Runs a state machine over traced states and compares its steps with a string, where ! is the
 * change event, + a start and - an end. A normal change ends the old state, raises the event and
 * then starts the new one. Requests made during a change wait, and the tests cover which of them
 * goes first, what a failure leaves behind and how states that are gone are treated.
 */
#include "core/states/states_controller.h"

#include "engine/async/completion_source.h"
#include "support/engine_test.h"
#include "support/failure_text.h"

namespace velmora {
namespace {

struct TracedState : IRunnableState {
    TracedState(std::string name, std::string& trace) : Name(std::move(name)), Trace(trace) {}

    bool CanStart() override { return Willing; }
    engine::Task<> Start(engine::CancellationToken token) override {
        Trace += "+" + Name;
        // Kept so that a test can see whether the machine cancels it.
        Token = token;
        return OnStart();
    }
    engine::Task<> End(engine::CancellationToken) override {
        Trace += "-" + Name;
        return OnEnd();
    }

    std::string Name;
    std::string& Trace;
    bool Willing = true;
    engine::CancellationToken Token;
    // OnEnd copies the default of OnStart, which is declared first and so already set. Both finish
    // at once unless a test replaces them.
    std::function<engine::Task<>()> OnStart = [] { return engine::Task<>(); }, OnEnd = OnStart;
};

// The keys serve through their type alone, so they need no definition.
struct KeyA;
struct KeyB;
struct KeyC;

struct StatesControllerTest : EngineTest {
    StatesControllerTest() {
        Machine.RegisterState<KeyA>(A);
        Machine.RegisterState<KeyB>(B);
        Machine.RegisterState<KeyC>(C);
        Machine.StateChanged.Add(this,
                                 [this](IState& state) { Trace += "!" + dynamic_cast<TracedState&>(state).Name; });
    }
    /// Leaves the machine busy in A's start, until the gate opens.
    engine::Task<> EnterSlowState() {
        A.OnStart = [this] { return Gate.GetTask(); };
        return Machine.ChangeStateAsync<KeyA>({});
    }

    std::string Trace;
    TracedState A{"A", Trace}, B{"B", Trace}, C{"C", Trace};
    engine::CompletionSource<> Gate;
    // Declared last and so destroyed first, while the states it refers to still exist.
    StatesController Machine;
};

TEST_F(StatesControllerTest, AnIdleMachineChangesInsideTheCallAndSkipsPointlessChanges) {
    A.OnEnd = [this] {
        // The current state is already B while A's End runs, although the change event for B comes
        // later.
        EXPECT_TRUE(Machine.CurrentState() == &B);
        return engine::Task<>();
    };
    C.Willing = false;
    Machine.ChangeState<KeyA>({});
    // This request is skipped because A is current, and the next one because C is unwilling.
    // Neither ends the running A.
    Machine.ChangeState<KeyA>({});
    Machine.ChangeState<KeyC>({});
    Machine.ChangeState<KeyB>({});
    EXPECT_EQ(Trace, "!A+A-A!B+B");

    Machine.Dispose();
    EXPECT_TRUE(B.Token.IsCanceled());
}

TEST_F(StatesControllerTest, TheLastWaitingRequestRunsBeforeAwaitedOnes) {
    EnterSlowState().Forget();
    const engine::CancellationSource giveUp;
    const auto cancelled = Machine.ChangeStateAsync<KeyA>(giveUp.Token());
    const auto awaited = Machine.ChangeStateAsync<KeyB>({});
    // Requests that nobody awaits share one place: C pushes out this B, while the awaited B keeps
    // its own turn.
    Machine.ChangeState<KeyB>({});
    Machine.ChangeState<KeyC>({});
    giveUp.Cancel();
    Step(3);
    EXPECT_EQ(cancelled.Status(), engine::TaskStatus::Canceled);

    Gate.TrySetResult();
    // C has run by the time TrySetResult returns; the awaited B follows during Await.
    EXPECT_EQ(Trace, "!A+A-A!C+C");
    Await(awaited);
    EXPECT_EQ(Trace, "!A+A-A!C+C-C!B+B");
}

TEST_F(StatesControllerTest, AFailingStartOrEndReleasesTheMachineAndIsPassedOn) {
    const auto entering = EnterSlowState();
    Machine.ChangeState<KeyB>({});
    Gate.TrySetFailure(std::make_exception_ptr(std::runtime_error("start failed")));
    EXPECT_EQ(FailureText([&] { entering.Result(); }), "start failed");
    // The failed A is still ended, and the waiting B still starts.
    EXPECT_EQ(std::exchange(Trace, ""), "!A+A-A!B+B");

    // The lambda is no coroutine, so it throws straight out of End instead of returning a failed
    // task.
    B.OnEnd = []() -> engine::Task<> { throw std::runtime_error("end failed"); };
    Machine.ChangeState<KeyA>({});
    EXPECT_EQ(Log.TakeErrors("end failed"), 1);
    Machine.ChangeState<KeyC>({});
    // A became current before B's End failed. It was neither announced nor started, yet the next
    // change ends it.
    EXPECT_EQ(Trace, "-B-A!C+C");
}

TEST_F(StatesControllerTest, NeitherAStartThatCanNeverEndNorAStateThatHasGoneBlocksIt) {
    EnterSlowState().Forget();
    Machine.ChangeState<KeyC>({});
    // Replacing the source leaves A's start with nothing that could finish it. The machine takes
    // requests again, and the waiting C does not appear in the trace.
    Gate = {};

    auto brief = std::make_unique<TracedState>("D", Trace);
    Machine.RegisterState<TracedState>(*brief);
    Machine.ChangeState<TracedState>({});
    // The machine does not own its states. With D gone there is nothing to end, so the trace has
    // no -D before B.
    brief.reset();
    EXPECT_EQ(Machine.TryGetState<TracedState>(), nullptr);
    Machine.ChangeState<KeyB>({});
    EXPECT_EQ(Trace, "!A+A-A!D+D!B+B");
}

TEST_F(StatesControllerTest, MisuseIsNamedAndChangesNothing) {
    struct Inert final : IState {
    } inert;
    // Registration accepts a state that does not implement its key; the mismatch comes out when
    // the state is fetched or entered.
    Machine.RegisterState<IRunnableState>(inert);
    // One state may have several keys: B is already registered under KeyB.
    Machine.RegisterState<IState>(B);
    EXPECT_EQ(&Machine.GetState<IState>(), &B);
    EXPECT_EQ(FailureText([&] { Machine.RegisterState<IState>(A); }), "State IState is already registered.");
    Machine.UnregisterState<IState>();

    const std::string missing = "State IState doesn't yet registered.";
    EXPECT_EQ(FailureText([&] { Machine.UnregisterState<IState>(); }), missing);
    EXPECT_EQ(FailureText([&] { Await(Machine.ChangeStateAsync<IState>({})); }), missing);
    EXPECT_TRUE(FailureText([&] {
                    Machine.GetState<IRunnableState>();
                }).starts_with("State IRunnableState doesn't correspond with getting state "));
    EXPECT_TRUE(FailureText([&] {
                    Await(Machine.ChangeStateAsync<IRunnableState>({}));
                }).ends_with("Inert doesn't inherited from BaseUIStateController."));
    EXPECT_FALSE(Machine.CurrentState());
}

} // namespace
} // namespace velmora
