#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

/// Thrown by a step to end its flow quietly.
struct FlowCanceledException : std::runtime_error {
    FlowCanceledException() : std::runtime_error("The flow was canceled.") {}
};

/// Steps that run one after the other. The token is tested before each step: a cancelled flow skips the rest and
/// completes normally. A step's failure, also a cancellation that it throws, fails the flow.
///
///     co_await Flow(token, "Open")
///         .WithTask([=, this] { return OnOpeningAsync(token); })
///         .WithVoid([this] { _view->SetActive(true); })
///         .RunAsync(*this);
class Flow {
public:
    struct Step {
        /// One of the two is set.
        std::function<engine::Task<>()> Task;
        std::function<void()> Action;
        std::string Name;

        bool IsTask() const { return static_cast<bool>(Task); }
    };

    Flow(engine::CancellationToken token, std::string name, bool enableLogs = false);

    Flow& WithTask(std::function<engine::Task<>()> task, std::string name = {});
    Flow& WithVoid(std::function<void()> action, std::string name = {});

    /// The run has its own copy of the steps, so the flow may be a temporary.
    engine::Task<> RunAsync() const;
    /// For steps that use `owner`: the run ends as cancelled once that is gone.
    engine::Task<> RunAsync(const engine::Object& owner) const;

    const std::string& Name() const { return _name; }
    bool EnableLogs() const { return _enableLogs; }
    const std::vector<Step>& Steps() const { return _steps; }

private:
    Flow& Append(Step step);

    engine::CancellationToken _token;
    bool _enableLogs;
    std::string _name;
    std::vector<Step> _steps;
};

} // namespace velmora
