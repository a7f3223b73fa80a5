#pragma once

#include "engine/async/task.h"

#include <vector>

namespace velmora::engine {

/// A task of any result type, as far as its end goes.
class AnyTask {
public:
    template <class T>
    AnyTask(const Task<T>& task) : _state(task.SharedState()) {}

    bool await_ready() const { return !_state || _state->IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->Await(Continuation(waiter));
    }
    /// Awaiting only waits: it throws nothing and does not count as having seen a failure.
    void await_resume() const {}

    void RethrowFailure() const {
        if (_state)
            _state->RethrowFailure();
    }

private:
    std::shared_ptr<TaskState> _state;
};

/// Waits until all have finished, then fails like the first of the list that failed. Read results with `Result()`.
Task<> WhenAll(std::vector<AnyTask> tasks);
Task<> WhenAll(const std::vector<Task<>>& tasks);
template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
    return WhenAll(std::vector<AnyTask>{tasks...});
}

/// Waits until one has finished and answers its index, or fails like it. The others run on.
Task<size_t> WhenAny(std::vector<AnyTask> tasks);
template <class... T>
Task<size_t> WhenAny(const Task<T>&... tasks) {
    return WhenAny(std::vector<AnyTask>{tasks...});
}

} // namespace velmora::engine
