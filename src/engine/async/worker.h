#pragma once

#include "engine/async/completion_source.h"

#include <memory>
#include <type_traits>

namespace velmora::engine {

namespace detail {

struct WorkerJob {
    virtual ~WorkerJob() = default;
    virtual void RunOnWorker() noexcept = 0;
    virtual void Deliver() = 0;
};

void SubmitJob(std::unique_ptr<WorkerJob> job);

} // namespace detail

/// Runs `work` on another thread; its result or failure comes back in the `Receive` phase of a later frame. The work
/// captures plain data by value, and touches no object, global or log. Jobs run side by side, in no promised order;
/// those still queued when the module is destroyed are run first, so a file write is never dropped.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work) {
    struct Job final : detail::WorkerJob {
        explicit Job(Work work) : Function(std::move(work)) {}

        void RunOnWorker() noexcept override {
            try {
                if constexpr (std::is_void_v<Result>)
                    Function(), Value.emplace();
                else
                    Value.emplace(Function());
            } catch (...) {
                Failure = std::current_exception();
            }
        }
        void Deliver() override { Failure ? Source.TrySetFailure(Failure) : Source.TrySetResult(std::move(*Value)); }

        Work Function;
        CompletionSource<Result> Source;
        decltype(TaskStateOf<Result>::Value) Value;
        std::exception_ptr Failure;
    };
    auto job = std::make_unique<Job>(std::move(work));
    Task<Result> task = job->Source.GetTask();
    detail::SubmitJob(std::move(job));
    return task;
}

/// The jobs whose result has not come back yet.
int PendingWorkerJobs();

} // namespace velmora::engine
