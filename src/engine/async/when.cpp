#include "engine/async/when.h"

#include "engine/async/completion_source.h"

namespace velmora::engine {
namespace {

Task<> ReportEnd(AnyTask task, size_t index, CompletionSource<size_t> first) {
    co_await task;
    first.TrySetResult(index);
}

/// The watchers are freed when it is decided, so that racing a long-lived task again and again piles nothing up.
struct Watchers {
    std::vector<Task<>> Tasks;

    ~Watchers() {
        for (const Task<>& task : Tasks)
            task.SharedState()->SetOwner(Lifetime());
    }
};

} // namespace

Task<> WhenAll(std::vector<AnyTask> tasks) {
    for (const AnyTask& task : tasks)
        co_await task;
    for (const AnyTask& task : tasks)
        task.RethrowFailure();
}

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    return WhenAll(std::vector<AnyTask>(tasks.begin(), tasks.end()));
}

Task<size_t> WhenAny(std::vector<AnyTask> tasks) {
    if (tasks.empty())
        throw InvalidOperation("WhenAny needs at least one task.");
    Watchers watchers;
    Task<size_t> winner;
    {
        // Only the watchers keep the source, so that this routine is freed if none of them can finish.
        const CompletionSource<size_t> first;
        winner = first.GetTask();
        for (size_t i = 0; i < tasks.size() && !first.IsFinished(); ++i)
            watchers.Tasks.push_back(ReportEnd(tasks[i], i, first));
    }
    const size_t index = co_await winner;
    tasks[index].RethrowFailure();
    co_return index;
}

} // namespace velmora::engine
