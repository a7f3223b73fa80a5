/*
 * Exercises coroutine tasks against a frame loop that the tests step by hand: how results,
 * failures and cancellation reach a waiter, and when suspended routines are freed. Runner supplies
 * member routines that wait on a source, a condition, a delay or a frame, and Twice chains a
 * further routine onto a task. A shared pointer passed into a routine is copied into its frame, so
 * the use count tells whether that frame still exists.
 */
#include "engine/async/completion_source.h"
#include "engine/async/wait.h"
#include "engine/async/when.h"
#include "engine/async/worker.h"
#include "engine/base/finally.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace velmora::engine {
namespace {

struct Runner final : virtual Object {
    CompletionSource<int> Source;
    int Count = 0;
    bool Busy = false;

    Task<int> AwaitOwnSource(std::shared_ptr<int>) { co_return co_await Source.GetTask(); }
    Task<> Poll(std::shared_ptr<int>) {
        const Finally release(this, [this] { Busy = false; });
        co_await WaitUntil([this] { return Busy; });
        ++Count;
    }
    Task<> Sleep(float seconds, CancellationToken token = {}) {
        co_await Delay(seconds, token);
        ++Count;
    }
    Task<> FailLater() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

Task<int> Twice(Task<int> task, std::shared_ptr<int> = nullptr) {
    co_return 2 * co_await task;
}

using TaskTest = EngineTest;

TEST_F(TaskTest, FinishedWorkCostsNoFrameAndAResultResumesInsideTheCall) {
    EXPECT_EQ(Twice(Twice(FromResult(2))).Result(), 8);
    const CompletionSource<int> source;
    const Task<int> first = Twice(source.GetTask()), second = Twice(source.GetTask());
    // Both waiters resume inside this call, with no frame stepped, and give 2 * 5 apiece.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_EQ(first.Result() + second.Result(), 20);
}

TEST_F(TaskTest, ARoutineWhoseObjectDiedEndsCancelledWithoutRunningOrLeaking) {
    const auto held = std::make_shared<int>();
    auto runner = std::make_unique<Runner>();
    const Task<> polling = runner->Poll(held);
    const Task<int> outer = Twice(runner->AwaitOwnSource(held));
    runner->EndLifetime(); // as its scene or container does, before the members go
    runner.reset();
    Step();
    EXPECT_EQ(polling.Status(), TaskStatus::Canceled);
    EXPECT_EQ(outer.Status(), TaskStatus::Canceled);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(TaskState::SuspendedCount(), 0);
}

TEST_F(TaskTest, WhatNothingCanResumeIsFreedWithItsWaiters) {
    const auto held = std::make_shared<int>();
    Runner runner;
    const Task<int> outer = Twice(runner.AwaitOwnSource(held), held);
    const Task<size_t> race = WhenAny(outer, outer);
    // Replacing the source drops the last thing that could resume the chain, so both frames
    // holding the pointer go and the count falls from 3 to 1.
    runner.Source = {};
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(outer.IsFinished() || race.IsFinished());

    Twice(outer, held).Forget();
    Step();
    EXPECT_EQ(TaskState::SuspendedCount(), 0);

    runner.Poll(held).Forget();
    StopRuntime();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitedIsLogged) {
    Runner runner;
    EXPECT_THROW(Await(WhenAll(runner.Sleep(0.1f), runner.FailLater())), std::runtime_error);
    const CancellationSource source;
    runner.Sleep(1, source.Token()).Forget();
    source.Cancel();
    runner.FailLater().Forget();
    Step(2);
    EXPECT_EQ(Log.TakeErrors("boom"), 1);
    // The one count is the 0.1 s sleep. The frames stepped above are too few for it, so WhenAll
    // waited for it before throwing; the cancelled sleep adds none.
    EXPECT_EQ(runner.Count, 1);
}

TEST_F(TaskTest, DelaysFollowGameTimeAndAlwaysYield) {
    Runner runner;
    const Task<> instant = runner.Sleep(0), half = runner.Sleep(0.5f);
    EXPECT_FALSE(instant.IsFinished());
    const Task<size_t> first = WhenAny(half, instant);
    // A frame lasts 1/60 s, so 29 of them fall short of half a second and the thirtieth completes
    // it.
    Step(29);
    // Index 1 is the zero delay, which wins although it is listed second.
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_FALSE(half.IsFinished());
    Step();
    EXPECT_TRUE(half.IsFinished());

    Time::SetScale(0);
    const Task<> scaled = runner.Sleep(0.1f), unscaled = AsTask(runner, DelayUnscaled(0.1f));
    Step(10);
    EXPECT_FALSE(scaled.IsFinished());
    EXPECT_TRUE(unscaled.IsFinished());
}

TEST_F(TaskTest, LinkedTokensOutliveTheirSourceAndCallbacksCanBeRemoved) {
    const CancellationSource root;
    const CancellationToken linked = LinkTokens({}, LinkTokens(root.Token(), {}));
    std::string calls;
    CancellationRegistration removed;
    // Runs first and unregisters the second callback in the middle of the cancellation, so no 'b'
    // is added.
    const auto first = linked.Register([&] { calls += 'a', removed.Reset(); });
    removed = linked.Register([&] { calls += 'b'; });
    root.Cancel();
    // The token is already cancelled, so this callback runs inside Register.
    const auto late = linked.Register([&] { calls += 'c'; });
    EXPECT_EQ(calls, "ac");
    EXPECT_TRUE(LinkTokens(linked, linked).IsCanceled());
}

TEST_F(TaskTest, WorkerResultsAndFailuresComeBackThroughTheFrameLoop) {
    EXPECT_NE(Await(RunOnWorker([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THROW(Await(RunOnWorker([] { throw std::range_error("no"); })), std::range_error);
}

} // namespace
} // namespace velmora::engine
