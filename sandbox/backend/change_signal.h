#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace velmora::sandbox {

/// Wakes the threads that wait for a change, such as the chat's event streams. Any thread may use it.
class ChangeSignal {
public:
    /// Read it before looking at what may change, then wait past it.
    uint64_t Generation() const {
        const std::lock_guard lock(_mutex);
        return _generation;
    }

    void Raise() {
        const std::lock_guard lock(_mutex);
        ++_generation;
        _changed.notify_all();
    }

    /// Until a change after `generation`, or for at most `timeout`. False once the signal is closed.
    bool WaitPast(uint64_t generation, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, timeout, [&] { return _closed || _generation != generation; });
        return !_closed;
    }

    /// Wakes every waiter for good, so that a server can end its streams.
    void Close() {
        const std::lock_guard lock(_mutex);
        _closed = true;
        _changed.notify_all();
    }

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    uint64_t _generation = 0;
    bool _closed = false;
};

} // namespace velmora::sandbox
