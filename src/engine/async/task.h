#pragma once

#include "engine/async/task_state.h"
#include "engine/base/errors.h"

#include <string_view>

namespace velmora::engine {

/// The result of a routine. A routine starts at once and runs to its first real wait: awaiting a finished task does
/// not yield. Copies share the result, and any number of routines may await it. Host thread only.
///
/// - A routine that is a method of an `Object` (or whose first parameter refers to one) is never resumed after that
///   object is gone: its frame is freed and it ends as cancelled.
/// - A routine that nothing can resume any more is freed, with everything that awaits it.
/// - A failure that nobody awaited is logged; a cancellation is not.
/// - Parameters are taken by value, and no capturing lambda is a routine.
///
///     engine::Task<int> Door::OpenAsync(engine::CancellationToken token) {
///         co_await engine::Delay(0.5f, token);
///         co_return ++_openings;
///     }
template <class T = void>
class [[nodiscard]] Task {
public:
    /// A task that has succeeded, with `T{}`.
    Task() = default;
    explicit Task(std::shared_ptr<TaskStateOf<T>> state) : _state(std::move(state)) {}

    /// Says that nobody will await this task.
    void Forget() const {}

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsFinished() const { return !_state || _state->IsFinished(); }

    /// The result of a finished task, or its failure thrown. A result that cannot be copied is moved out.
    T Result() const {
        if (!IsFinished())
            throw InvalidOperation("The task has not finished.");
        if (!_state) {
            if constexpr (std::is_void_v<T> || std::is_default_constructible_v<T>)
                return T();
            else
                throw InvalidOperation("The task has no result.");
        }
        _state->RethrowFailure();
        if constexpr (std::is_copy_constructible_v<T>)
            return *_state->Value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*_state->Value);
    }

    bool await_ready() const { return IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->Await(Continuation(waiter));
    }
    T await_resume() const { return Result(); }

    const std::shared_ptr<TaskStateOf<T>>& SharedState() const { return _state; }

private:
    std::shared_ptr<TaskStateOf<T>> _state;
};

/// A task that has succeeded with `value`.
template <class T>
Task<T> FromResult(T value) {
    co_return std::move(value);
}

namespace detail {

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskStateOf<T>> State = std::make_shared<TaskStateOf<T>>();

    PromiseBase() = default;
    template <class Self, class... Rest>
        requires std::is_base_of_v<Object, Self>
    explicit PromiseBase(Self& self, Rest&...) {
        State->SetOwner(self.GetLifetime());
    }

    Task<T> get_return_object() { return Task<T>(State); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        State->Finish();
        return {};
    }
    void unhandled_exception() { State->SetFailure(std::current_exception()); }
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() {}
};

template <class Parameter>
constexpr bool IsBorrowed = std::is_same_v<Parameter, std::string_view> || std::is_rvalue_reference_v<Parameter> ||
                            (std::is_reference_v<Parameter> && std::is_const_v<std::remove_reference_t<Parameter>>);

/// The first parameter is exempt: for a method it is the object.
template <class... Parameters>
constexpr bool OwnsParameters = true;
template <class First, class... Rest>
constexpr bool OwnsParameters<First, Rest...> = !(IsBorrowed<Rest> || ...);

} // namespace detail
} // namespace velmora::engine

template <class T, class... Parameters>
struct std::coroutine_traits<velmora::engine::Task<T>, Parameters...> {
    static_assert(velmora::engine::detail::OwnsParameters<Parameters...>,
                  "A routine outlives its caller's arguments: take parameters by value.");
    using promise_type = velmora::engine::detail::Promise<T>;
};
