/*
 * Runs flows of three steps and looks at how they end: normally, by token, by exception or by the
 * loss of their owner. Trace records the first and third step, so "1" means the flow stopped at
 * the middle one and "13" that it ran through. Gate lets a test hold the middle step open while it
 * cancels or destroys something.
 */
#include "core/async/flow.h"

#include "core/async/task_extensions.h"
#include "core/ownership/base_controller.h"
#include "engine/async/completion_source.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using TaskExtensions::WithFastCancellationSafe;

struct FlowTest : EngineTest {
    /// A temporary flow of three steps, with `middle` as the second.
    Flow Around(std::function<engine::Task<>()> middle) {
        return Flow(Source.Token(), "Test")
            .WithVoid([this] { Trace += "1"; })
            .WithTask(middle, "Middle")
            .WithVoid([this] { Trace += "3"; });
    }

    engine::CancellationSource Source;
    engine::CompletionSource<> Gate;
    std::string Trace;
};

TEST_F(FlowTest, RunsInOrderAndACancelledOneFinishesItsStepAndSucceeds) {
    const Flow flow = Around([this] { return Gate.GetTask(); });
    // The third step was given no name, so it is named after its index, counted from zero.
    EXPECT_EQ(flow.Steps()[2].Name, "Step #2");
    const auto cancelled = Flow(flow).RunAsync();
    Source.Cancel();
    // Cancelling does not interrupt the step in progress; the flow ends when Gate opens, skips the
    // third step and still counts as succeeded.
    EXPECT_FALSE(cancelled.IsFinished());
    Gate.TrySetResult();
    EXPECT_EQ(cancelled.Status(), engine::TaskStatus::Succeeded);
    // The token is already cancelled, so this run does not reach even the first step and Trace
    // keeps the single "1".
    Await(flow.RunAsync());
    EXPECT_EQ(std::exchange(Trace, ""), "1");

    // A cancelled source stays cancelled, so a new one is needed. Gate is already open and lets
    // the middle step through.
    Source = {};
    Await(Around([this] { return Gate.GetTask(); }).RunAsync());
    EXPECT_EQ(Trace, "13");
}

TEST_F(FlowTest, OnlyItsOwnExceptionEndsAFlowQuietly) {
    Await(Around([]() -> engine::Task<> { throw FlowCanceledException(); }).RunAsync());
    EXPECT_THROW(Await(Around([]() -> engine::Task<> { throw std::range_error("broken"); }).RunAsync()),
                 std::range_error);
    Gate.TrySetCanceled();
    EXPECT_THROW(Await(Around([this] { return Gate.GetTask(); }).RunAsync()), engine::OperationCanceled);
    // Three runs wrote one "1" each, and none reached the third step.
    EXPECT_EQ(Trace, "111");
}

TEST_F(FlowTest, NoStepRunsAfterItsOwnerHasGone) {
    struct Owner final : BaseController {};
    // The owner is a temporary and is destroyed at the end of this statement, while the flow waits
    // at Gate. The run then ends as canceled, unlike one stopped by its token.
    const auto run = Around([this] { return Gate.GetTask(); }).RunAsync(*std::make_unique<Owner>());
    Gate.TrySetResult();
    EXPECT_EQ(run.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(Trace, "1");
}

TEST_F(FlowTest, FastCancellationAnswersAtOnceButAFinishedTaskWins) {
    const engine::CompletionSource<int> slow, failing;
    const auto gaveUp = WithFastCancellationSafe(slow.GetTask(), Source.Token(), -1);
    const auto failed = WithFastCancellationSafe(failing.GetTask(), Source.Token());
    failing.TrySetFailure(std::make_exception_ptr(std::range_error("broken")));
    EXPECT_THROW(failed.Result(), std::range_error);

    Source.Cancel();
    EXPECT_EQ(gaveUp.Result(), -1);
    EXPECT_EQ(WithFastCancellationSafe(slow.GetTask(), Source.Token(), -2).Result(), -2);
    slow.TrySetResult(5);
    // The token is cancelled and the task is finished; the task's 5 wins over the fallback.
    EXPECT_EQ(WithFastCancellationSafe(slow.GetTask(), Source.Token(), -1).Result(), 5);
}

TEST_F(FlowTest, WaitingForAResultThatCanNeverComeKeepsNothingOnALongLivedToken) {
    const int before = engine::TaskState::SuspendedCount();
    // The source is a temporary, so after this statement nobody can complete its task. The
    // unchanged count shows that no waiting coroutine is left behind.
    const auto superseded = WithFastCancellationSafe(engine::CompletionSource<int>().GetTask(), Source.Token());
    EXPECT_EQ(engine::TaskState::SuspendedCount(), before);
    Source.Cancel();
    EXPECT_EQ(superseded.Status(), engine::TaskStatus::Abandoned);
}

} // namespace
} // namespace velmora
