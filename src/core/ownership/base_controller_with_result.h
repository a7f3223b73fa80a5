#pragma once

#include "core/ownership/base_controller.h"
#include "engine/async/completion_source.h"

namespace velmora {

template <class TResult>
class IControllerWithResult : public virtual IController {
public:
    virtual engine::Task<TResult> GetResultAsync(engine::CancellationToken token) = 0;
};

/// A controller that completes once. Every request starts it again, and receives that first result.
template <class TResult>
class BaseControllerWithResult : public BaseController, public virtual IControllerWithResult<TResult> {
public:
    /// The token of the current run: the caller's, linked with the dispose token.
    engine::CancellationToken ExecutionToken() const { return _executionToken; }

    /// A failure of the start is logged, and leaves the result pending.
    engine::Task<TResult> GetResultAsync(engine::CancellationToken token) override {
        StartAsync(token).Forget();
        TResult result = co_await _taskSource.GetTask();
        co_await OnCompleteAsync();
        co_return result;
    }

protected:
    virtual engine::Task<> OnStartAsync() = 0;
    virtual engine::Task<> OnCompleteAsync() { return {}; }

    void Complete(TResult result = {}) { _taskSource.TrySetResult(std::move(result)); }

private:
    engine::Task<> StartAsync(engine::CancellationToken token) {
        if (_executionToken.IsCanceled())
            throw engine::InvalidOperation("Attempt to get result from the disposed controller. Controller: " +
                                           engine::TypeName(typeid(*this)));
        _executionToken = engine::LinkTokens(token, DisposeToken());
        co_await OnStartAsync();
        if (_executionToken.IsCanceled())
            Complete();
    }

    engine::CompletionSource<TResult> _taskSource;
    engine::CancellationToken _executionToken;
};

} // namespace velmora
