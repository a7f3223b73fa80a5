#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/frame_loop.h"
#include "engine/async/task.h"

#include <functional>

namespace velmora::engine {

/// A wait that the frame loop polls. It does nothing until it is awaited, and its condition is never tested once the
/// awaiting routine or its object is gone, so it may capture `this` and locals. A cancelled wait fails with
/// `OperationCanceled`: at once if its token already is, otherwise at the next poll.
class [[nodiscard]] Wait {
public:
    Wait(Phase phase, CancellationToken token, std::function<bool()> condition, bool testFirst);

    bool await_ready();
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Enqueue(Continuation(waiter));
    }
    void await_resume() const;

    /// For the frame loop.
    static void ResumeDue(Phase phase);

private:
    bool Poll();
    void Enqueue(Continuation waiter);

    Phase _phase;
    CancellationToken _token;
    std::function<bool()> _condition;
    bool _testFirst;
    std::exception_ptr _failure;
};

/// Until `phase` next comes round, which may be later in this frame.
Wait Yield(Phase phase = Phase::Update, CancellationToken token = {});
/// Until the update of a later frame.
Wait NextFrame(CancellationToken token = {});
/// For that much game time, and always into a later frame.
Wait Delay(float seconds, CancellationToken token = {});
Wait DelayUnscaled(float seconds, CancellationToken token = {});
/// Tests at once, without yielding if the condition holds, and then once in each frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {}, Phase phase = Phase::Update);

/// Starts a wait as a task, for `WhenAll` and `WhenAny`. It ends as cancelled with `owner`.
Task<> AsTask(const Object& owner, Wait wait);

} // namespace velmora::engine
