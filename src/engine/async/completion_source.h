#pragma once

#include "engine/async/task.h"

namespace velmora::engine {

/// A task that is finished by hand. The first outcome wins, and resumes the waiters inside the call, which may destroy
/// the source. Copies share the task; when the last one goes unfinished, the waiters are freed and never resumed.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->State); }
    bool IsFinished() const { return _producer->State->IsFinished(); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        return TryFinish([&](TaskStateOf<T>& state) { state.Value.emplace(std::forward<Value>(value)...); });
    }
    bool TrySetFailure(std::exception_ptr error) const {
        return TryFinish([&](TaskState& state) { state.SetFailure(error); });
    }
    bool TrySetCanceled() const {
        return TryFinish([](TaskState& state) { state.SetCanceled(); });
    }

private:
    struct Producer {
        std::shared_ptr<TaskStateOf<T>> State = std::make_shared<TaskStateOf<T>>();
        ~Producer() {
            if (!State->IsFinished())
                State->Abandon();
        }
    };

    template <class SetOutcome>
    bool TryFinish(SetOutcome setOutcome) const {
        const std::shared_ptr<TaskStateOf<T>> state = _producer->State;
        if (state->IsFinished())
            return false;
        setOutcome(*state);
        state->Finish();
        return true;
    }

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

} // namespace velmora::engine
