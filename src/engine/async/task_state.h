#pragma once

#include "engine/base/object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

/// The machinery under `Task`. Only awaitables need it.
namespace velmora::engine {

class TaskState;

/// The right to resume a suspended routine. Dropping it unused frees the routine, and in turn those that await it.
class Continuation {
public:
    Continuation() = default;
    /// Call this in `await_suspend`.
    template <class Promise>
    explicit Continuation(std::coroutine_handle<Promise> routine) : Continuation(routine.promise().State, routine) {}
    Continuation(Continuation&&) noexcept = default;
    Continuation& operator=(Continuation other) noexcept;
    ~Continuation();

    /// Whether the routine's frame, and the object that it runs on, are still there.
    bool CanResume() const;
    /// Resumes the routine, or ends it as cancelled if its object is gone.
    void Resume();

private:
    friend class TaskState;

    Continuation(std::shared_ptr<TaskState> state, std::coroutine_handle<> routine);

    std::shared_ptr<TaskState> _state;
};

enum class TaskStatus { Pending, Succeeded, Failed, Canceled, Abandoned };

/// The outcome of a routine or a completion source, and who waits for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a failure that nobody has seen.
    ~TaskState();

    TaskStatus Status() const { return _status; }
    bool IsFinished() const { return _status != TaskStatus::Pending && _status != TaskStatus::Abandoned; }
    void Await(Continuation waiter);
    void RethrowFailure();

    void SetOwner(Lifetime owner) { _owner = std::move(owner); }
    bool IsOwnerAlive() const { return !_owner || _owner->IsAlive(); }
    /// Records a failure, or a cancellation if that is what `error` holds, for `Finish` to announce.
    void SetFailure(std::exception_ptr error);
    void SetCanceled() { _canceled = true; }
    /// Resumes the waiters. The caller keeps the state alive.
    void Finish();
    /// Nothing can finish this any more: frees the waiters without resuming them.
    void Abandon();
    /// Ends a suspended routine as cancelled without resuming it; a running one ends at its next wait.
    void Stop();

    /// Ends as cancelled the suspended routines whose object is gone.
    static void StopOrphans();
    /// Frees every suspended routine without resuming any.
    static void AbandonAll();
    static int SuspendedCount();

private:
    friend class Continuation;

    void Park(std::coroutine_handle<> frame);
    std::coroutine_handle<> Unpark();

    TaskStatus _status = TaskStatus::Pending;
    bool _canceled = false;
    bool _failureSeen = false;
    std::exception_ptr _failure;
    std::vector<Continuation> _waiters;
    std::optional<Lifetime> _owner;
    /// Set while the routine is suspended, during which it is in the list of all such.
    std::coroutine_handle<> _frame;
    TaskState *_previous = nullptr, *_next = nullptr;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

} // namespace velmora::engine
