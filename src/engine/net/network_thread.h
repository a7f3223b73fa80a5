#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace velmora::engine {

class Transfer;

/// Runs every transfer on one multi handle, which pools the connections. It has a thread of its own so that a
/// download goes as fast as the line allows, whatever the frame rate; with nothing to do the thread sleeps.
class NetworkThread {
public:
    NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    /// Drops the transfers that are still running.
    ~NetworkThread();

    void Start(std::shared_ptr<Transfer> transfer);
    /// Closes the transfer's connection. It will never be done.
    void Abort(std::shared_ptr<Transfer> transfer);

private:
    using Transfers = std::vector<std::shared_ptr<Transfer>>;

    void Enqueue(Transfers& queue, std::shared_ptr<Transfer> transfer);
    void Run();
    void TakeOrders();
    void ReportFinished();
    std::shared_ptr<Transfer> Remove(CURL* handle);

    CURLM* _multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> _running;
    std::mutex _mutex;
    Transfers _toStart, _toAbort;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace velmora::engine
