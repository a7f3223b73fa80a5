/*
 * Tracks suspended routines and passes outcomes to those that await them. Creating a
 * `Continuation` parks its routine's state in a linked list; resuming, dropping or stopping the
 * routine takes it out again. `Finish` resumes the waiters, while `Abandon` drops them, which
 * frees their frames and spreads to their own waiters. `StopOrphans` and `AbandonAll` walk the
 * list to end routines from outside.
 */
#include "engine/async/task_state.h"

#include "engine/base/errors.h"
#include "engine/log/log.h"

namespace velmora::engine {
namespace {

TaskState* firstSuspended = nullptr;

/// Those that began to await a task which was already abandoned. They cannot be freed inside their own `await_suspend`.
std::vector<Continuation> stranded;

} // namespace

Continuation::Continuation(std::shared_ptr<TaskState> state, std::coroutine_handle<> routine)
    : _state(std::move(state)) {
    _state->Park(routine);
}

Continuation& Continuation::operator=(Continuation other) noexcept {
    std::swap(_state, other._state);
    return *this;
}

Continuation::~Continuation() {
    // An orphan is left to `StopOrphans`: cancelling it resumes its waiters, which a destructor must not do.
    if (CanResume()) {
        _state->Unpark().destroy();
        _state->Abandon();
    }
}

bool Continuation::CanResume() const {
    return _state && _state->_frame && _state->IsOwnerAlive();
}

void Continuation::Resume() {
    const bool canResume = CanResume();
    // Leaves this object empty and keeps the state alive while the routine runs, even if it runs
    // to its end.
    const std::shared_ptr<TaskState> state = std::move(_state);
    if (canResume)
        state->Unpark().resume();
    else if (state)
        state->Stop();
}

TaskState::~TaskState() {
    if (_failure && !_failureSeen)
        RunGuarded([this] { std::rethrow_exception(_failure); });
}

void TaskState::Await(Continuation waiter) {
    (_status == TaskStatus::Abandoned ? stranded : _waiters).push_back(std::move(waiter));
}

void TaskState::RethrowFailure() {
    _failureSeen = true;
    if (_failure)
        std::rethrow_exception(_failure);
    if (_status != TaskStatus::Succeeded)
        throw OperationCanceled();
}

void TaskState::SetFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        _canceled = true;
    } catch (...) {
        _failure = std::move(error);
    }
}

void TaskState::Finish() {
    _status = _failure ? TaskStatus::Failed : _canceled ? TaskStatus::Canceled : TaskStatus::Succeeded;
    // The list is emptied first, so the loop works on a local one that the resumed routines cannot
    // change.
    for (Continuation& waiter : std::exchange(_waiters, {}))
        waiter.Resume();
}

void TaskState::Abandon() {
    _status = TaskStatus::Abandoned;
    (void)std::exchange(_waiters, {});
}

void TaskState::Stop() {
    if (_status != TaskStatus::Pending)
        return;
    // A running routine has no frame stored here; the replaced owner is what ends it at its next
    // wait.
    _owner = Lifetime();
    if (!_frame)
        return;
    // Destroying the frame drops the promise's reference to this state.
    const std::shared_ptr<TaskState> self = shared_from_this();
    Unpark().destroy();
    _canceled = true;
    Finish();
}

void TaskState::StopOrphans() {
    (void)std::exchange(stranded, {});
    // Collected first, because `Stop` unlinks states and resumes waiters, which may park or free
    // others.
    std::vector<std::shared_ptr<TaskState>> orphans;
    for (TaskState* state = firstSuspended; state; state = state->_next)
        if (!state->IsOwnerAlive())
            orphans.push_back(state->shared_from_this());
    for (const auto& orphan : orphans)
        orphan->Stop();
}

void TaskState::AbandonAll() {
    (void)std::exchange(stranded, {});
    // The head is read anew each round, since freeing one routine can also free others that await
    // it.
    while (firstSuspended) {
        const std::shared_ptr<TaskState> state = firstSuspended->shared_from_this();
        state->Unpark().destroy();
        state->Abandon();
    }
}

int TaskState::SuspendedCount() {
    int count = 0;
    for (const TaskState* state = firstSuspended; state; state = state->_next)
        ++count;
    return count;
}

void TaskState::Park(std::coroutine_handle<> frame) {
    _frame = frame;
    _previous = nullptr;
    _next = std::exchange(firstSuspended, this);
    if (_next)
        _next->_previous = this;
}

// Call it on a parked state only: with both links null it would set the list head to null and lose
// the rest.
std::coroutine_handle<> TaskState::Unpark() {
    (_previous ? _previous->_next : firstSuspended) = _next;
    if (_next)
        _next->_previous = _previous;
    return std::exchange(_frame, nullptr);
}

} // namespace velmora::engine
