#include "core/async/task_extensions.h"

#include "engine/async/completion_source.h"

namespace velmora::TaskExtensions {
namespace {

/// Holds the only copies of `done`, so that an abandoned task takes the registration and the waiters with it.
engine::Task<> Watch(engine::AnyTask task, engine::CancellationToken token, engine::CompletionSource<> done) {
    engine::CancellationRegistration registration = token.Register([done] { done.TrySetResult(); });
    co_await task;
    registration.Reset();
    done.TrySetResult();
}

} // namespace

engine::Task<> WhenFinishedOrCanceled(engine::AnyTask task, engine::CancellationToken token) {
    const engine::CompletionSource<> done;
    Watch(std::move(task), std::move(token), done).Forget();
    return done.GetTask();
}

} // namespace velmora::TaskExtensions
