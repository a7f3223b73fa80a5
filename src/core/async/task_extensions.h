#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/when.h"

#include <type_traits>
#include <vector>

namespace velmora::TaskExtensions {

/// Succeeds as soon as the task has finished in any way or the token is cancelled. If nothing can finish the task
/// any more, whoever waits here is freed, like those who wait for the task itself.
engine::Task<> WhenFinishedOrCanceled(engine::AnyTask task, engine::CancellationToken token);

/// The task's outcome, or `cancelValue` the moment that the token is cancelled; the task then runs on. A task that
/// has finished wins over a cancelled token.
template <class T>
engine::Task<T> WithFastCancellationSafe(engine::Task<T> task, engine::CancellationToken token,
                                         std::type_identity_t<T> cancelValue = {}) {
    co_await WhenFinishedOrCanceled(task, token);
    co_return task.IsFinished() ? task.Result() : std::move(cancelValue);
}

} // namespace velmora::TaskExtensions

namespace velmora::AsyncTaskUtils {

/// Starts one task for each element, in order, for `WhenAll`. The tasks may change the caller's list.
template <class T, class Selector>
std::vector<engine::Task<>> Select(std::vector<T> source, Selector selector) {
    std::vector<engine::Task<>> tasks;
    tasks.reserve(source.size());
    for (T& element : source)
        tasks.push_back(selector(element));
    return tasks;
}

} // namespace velmora::AsyncTaskUtils
