#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace velmora::engine {

/// A component's routine that is tied to its object being active. Unlike a `Task`, it stops for good when the object
/// is deactivated, and does not run at all when it is called on an inactive one.
///
///     engine::Routine Lamp::Blink() {
///         while (true) { Toggle(); co_await engine::Delay(1); }
///     }
class Routine {
public:
    Routine() = default;
    explicit Routine(std::shared_ptr<TaskState> state) : _state(state) {}

    bool IsRunning() const {
        const auto state = _state.lock();
        return state && state->Status() == TaskStatus::Pending && state->IsOwnerAlive();
    }
    void Stop() const {
        if (const auto state = _state.lock())
            state->Stop();
    }

    struct promise_type : detail::Promise<void> {
        template <class... Rest>
        explicit promise_type(Component& self, Rest&...) {
            State->SetOwner(self.ActiveLifetime());
        }

        Routine get_return_object() { return Routine(State); }
        auto initial_suspend() noexcept {
            struct SkipIfInactive : std::suspend_always {
                bool Active;
                bool await_ready() const noexcept { return Active; }
                // Parked without an owner, the frame is freed by the frame loop.
                void await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                    (void)Continuation(self);
                }
            };
            return SkipIfInactive{{}, State->IsOwnerAlive()};
        }
    };

private:
    std::weak_ptr<TaskState> _state;
};

} // namespace velmora::engine

template <class... Parameters>
struct std::coroutine_traits<velmora::engine::Routine, Parameters...> {
    static_assert(velmora::engine::detail::OwnsParameters<Parameters...>,
                  "A routine outlives its caller's arguments: take parameters by value.");
    using promise_type = velmora::engine::Routine::promise_type;
};
