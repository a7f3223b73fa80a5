#include "engine/async/worker.h"

#include "engine/async/frame_loop.h"
#include "engine/base/global.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::engine {
namespace {

using JobPointer = std::unique_ptr<detail::WorkerJob>;

#ifdef __GLIBC__
/// glibc serves a large block from the heap once a block of its size, mapped on its own, has been freed: its mmap
/// threshold rises up to 32 MB. A gallery's pictures, and the decoders' own buffers, come and go in bursts on several
/// threads, and the heaps then keep their pages: 200 visits held a fifth more memory at the end than after the first
/// six. With the threshold fixed, each large block is mapped on its own and given back when freed. An app that sets
/// the threshold in the environment keeps its own.
void MapLargeBlocksApart() {
    constexpr int kMappedFrom = 256 * 1024;
    if (!std::getenv("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}
#endif

/// A gallery's pictures arrive together and wait for their decoding, so every core but the host's takes a share. More
/// than six would only hold more pictures half-decoded at once.
unsigned WorkerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1U, 2U, 6U);
}

class Workers final : public Object {
public:
    Workers() : _threads(WorkerCount()) {
#ifdef __GLIBC__
        MapLargeBlocksApart();
#endif
        PhaseEvent(Phase::Receive).Add(this, &Workers::Deliver);
        for (std::thread& thread : _threads)
            thread = std::thread([this] { Work(); });
    }

    ~Workers() override {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void Submit(JobPointer job) {
        ++_pending;
        const std::lock_guard lock(_mutex);
        _queued.push_back(std::move(job));
        _wake.notify_one();
    }

    int Pending() const { return _pending; }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
            if (_queued.empty())
                return;
            JobPointer job = std::move(_queued.front());
            _queued.pop_front();
            lock.unlock();
            job->RunOnWorker();
            lock.lock();
            _finished.push_back(std::move(job));
        }
    }

    void Deliver() {
        if (_pending == 0)
            return;
        std::vector<JobPointer> finished;
        {
            const std::lock_guard lock(_mutex);
            finished.swap(_finished);
        }
        for (const JobPointer& job : finished) {
            --_pending;
            job->Deliver();
        }
        finished.clear();
#ifdef __GLIBC__
        // Decoding leaves freed blocks in the workers' heaps, which glibc keeps resident unless asked; once a burst
        // of jobs is over, they go back to the system.
        if (_pending == 0)
            malloc_trim(0);
#endif
    }

    int _pending = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::deque<JobPointer> _queued;
    std::vector<JobPointer> _finished;
    std::vector<std::thread> _threads;
};

} // namespace

void detail::SubmitJob(JobPointer job) {
    Global<Workers>().Submit(std::move(job));
}

int PendingWorkerJobs() {
    const Workers* workers = FindGlobal<Workers>();
    return workers ? workers->Pending() : 0;
}

} // namespace velmora::engine
