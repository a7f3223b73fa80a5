/*
 * Collects the steps of a flow and runs them in one coroutine, `RunSteps`. Both `RunAsync`
 * overloads hand it copies of the steps and the token, and differ only in the owner to which they
 * tie the run.
 */
#include "core/async/flow.h"

#include "core/none.h"

namespace velmora {
namespace {

/// The first parameter ties the routine to its owner, if that is an `Object`.
template <class Owner>
engine::Task<> RunSteps(const Owner&, std::vector<Flow::Step> steps, engine::CancellationToken token) {
    try {
        for (const Flow::Step& step : steps) {
            // A step that is already running is not interrupted here; its end is awaited, and then
            // the next step is skipped.
            if (token.IsCanceled())
                break;
            if (step.IsTask())
                co_await step.Task();
            else
                step.Action();
        }
    } catch (const FlowCanceledException&) {
        // A step's way to skip the rest.
    }
}

} // namespace

Flow::Flow(engine::CancellationToken token, std::string name, bool enableLogs)
    : _token(std::move(token)), _enableLogs(enableLogs), _name(std::move(name)) {}

Flow& Flow::WithTask(std::function<engine::Task<>()> task, std::string name) {
    return Append({std::move(task), nullptr, std::move(name)});
}

Flow& Flow::WithVoid(std::function<void()> action, std::string name) {
    return Append({nullptr, std::move(action), std::move(name)});
}

engine::Task<> Flow::RunAsync() const {
    return RunSteps(None::Value, _steps, _token);
}

engine::Task<> Flow::RunAsync(const engine::Object& owner) const {
    return RunSteps(owner, _steps, _token);
}

Flow& Flow::Append(Step step) {
    // Numbered by the steps before it, named ones included: an unnamed first step is "Step #0",
    // and one after two others "Step #2".
    if (step.Name.empty())
        step.Name = "Step #" + std::to_string(_steps.size());
    _steps.push_back(std::move(step));
    return *this;
}

} // namespace velmora
