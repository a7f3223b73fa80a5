/*
 * Holds suspended routines in one queue per phase and polls them when the frame loop gets there.
 * `await_ready` settles a wait that needs no suspension; otherwise `Enqueue` stores the
 * continuation with a pointer to the `Wait`, and `ResumeDue` resumes the routine once `Poll`
 * answers true. Failures and cancellation count as due, and `await_resume` then throws them inside
 * the routine.
 */
#include "engine/async/wait.h"

#include "engine/base/global.h"

#include <array>

namespace velmora::engine {
namespace {

struct Waiter {
    Continuation Routine;
    /// Lives in the routine's frame.
    Wait* Awaited;
};

struct WaitQueues {
    std::array<std::vector<Waiter>, static_cast<size_t>(Phase::EndOfFrame) + 1> ByPhase;

    std::vector<Waiter>& Of(Phase phase) { return ByPhase[static_cast<size_t>(phase)]; }
};

Wait DelayOn(double (*clock)(), float seconds, CancellationToken token) {
    // Frame durations are floats: thirty of 1/60 s must count as half a second.
    const double due = clock() + seconds - 1e-6;
    // The frame check gives even a zero delay a real wait: created in the Input phase of frame 7,
    // it is not due in that frame's Update but in that of frame 8.
    return {Phase::Update, std::move(token),
            [clock, due, frame = Time::FrameCount()] { return Time::FrameCount() > frame && clock() >= due; }, false};
}

} // namespace

Wait::Wait(Phase phase, CancellationToken token, std::function<bool()> condition, bool testFirst)
    : _phase(phase), _token(std::move(token)), _condition(std::move(condition)), _testFirst(testFirst) {}

bool Wait::await_ready() {
    return _token.IsCanceled() || (_testFirst && Poll());
}

void Wait::await_resume() const {
    if (_failure)
        std::rethrow_exception(_failure);
    _token.ThrowIfCanceled();
}

bool Wait::Poll() {
    try {
        return _token.IsCanceled() || !_condition || _condition();
    } catch (...) {
        _failure = std::current_exception();
        return true;
    }
}

void Wait::Enqueue(Continuation waiter) {
    Global<WaitQueues>().Of(_phase).push_back({std::move(waiter), this});
}

void Wait::ResumeDue(Phase phase) {
    std::vector<Waiter>& queue = Global<WaitQueues>().Of(phase);
    // Routines append to the queue as they resume; those waits belong to the phase's next round.
    const size_t count = queue.size();
    for (size_t i = 0; i < count; ++i) {
        // `CanResume` is tested first, because once the frame is gone `Awaited` points to nothing.
        if (queue[i].Routine.CanResume() && !queue[i].Awaited->Poll())
            continue;
        queue[i].Awaited = nullptr;
        // Moved out before resuming, as the routine may append to the queue and reallocate it.
        Continuation(std::move(queue[i].Routine)).Resume();
    }
    // Erased after the loop, so that the indexes hold during it.
    std::erase_if(queue, [](const Waiter& waiter) { return !waiter.Awaited; });
}

Wait Yield(Phase phase, CancellationToken token) {
    // Without a condition, the first poll finds it due.
    return {phase, std::move(token), nullptr, false};
}

Wait NextFrame(CancellationToken token) {
    return Delay(0, std::move(token));
}

Wait Delay(float seconds, CancellationToken token) {
    return DelayOn(Time::Now, seconds, std::move(token));
}

Wait DelayUnscaled(float seconds, CancellationToken token) {
    return DelayOn(Time::UnscaledNow, seconds, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token, Phase phase) {
    return {phase, std::move(token), std::move(condition), true};
}

// The unnamed object becomes the routine's owner through the promise's constructor.
Task<> AsTask(const Object&, Wait wait) {
    co_await wait;
}

} // namespace velmora::engine
