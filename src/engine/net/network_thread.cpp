#include "engine/net/network_thread.h"

#include "engine/net/transfer.h"

#include <signal.h>

#include <limits>

namespace velmora::engine {
namespace {

/// Further requests queue, so that a room full of pictures does not open a hundred sockets.
constexpr long MaxConnectionsPerHost = 6;

/// A write to a closed TLS connection raises SIGPIPE, which would end the host's process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

NetworkThread::NetworkThread() {
    _multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi)
        throw HttpError(HttpFailure::Connection, "The network library did not start");
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
    _thread = std::thread(&NetworkThread::Run, this);
}

NetworkThread::~NetworkThread() {
    {
        // Held so that the thread cannot free the multi handle before it has been woken.
        const std::lock_guard lock(_mutex);
        _stopping = true;
        curl_multi_wakeup(_multi);
    }
    _thread.join();
    _toStart.clear();
    _toAbort.clear();
    curl_global_cleanup();
}

void NetworkThread::Start(std::shared_ptr<Transfer> transfer) {
    Enqueue(_toStart, std::move(transfer));
}

void NetworkThread::Abort(std::shared_ptr<Transfer> transfer) {
    Enqueue(_toAbort, std::move(transfer));
}

void NetworkThread::Enqueue(Transfers& queue, std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(_mutex);
    queue.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

void NetworkThread::Run() {
    BlockBrokenPipeSignal();
    while (!_stopping) {
        TakeOrders();
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        ReportFinished();
        // libcurl shortens the wait to its own next deadline.
        curl_multi_poll(_multi, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
    const std::lock_guard lock(_mutex);
    while (!_running.empty())
        Remove(_running.begin()->first);
    curl_multi_cleanup(_multi);
}

void NetworkThread::TakeOrders() {
    Transfers toStart, toAbort;
    {
        const std::lock_guard lock(_mutex);
        toStart.swap(_toStart);
        toAbort.swap(_toAbort);
    }
    for (const auto& transfer : toStart) {
        if (curl_multi_add_handle(_multi, transfer->Handle()) == CURLM_OK)
            _running.emplace(transfer->Handle(), transfer);
        else
            transfer->Finish(CURLE_FAILED_INIT);
    }
    for (const auto& transfer : toAbort)
        Remove(transfer->Handle());
}

void NetworkThread::ReportFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        // Removing the handle frees the message.
        const CURLcode result = message->data.result;
        if (const auto transfer = Remove(message->easy_handle))
            transfer->Finish(result);
    }
}

std::shared_ptr<Transfer> NetworkThread::Remove(CURL* handle) {
    auto entry = _running.extract(handle);
    if (!entry)
        return nullptr;
    curl_multi_remove_handle(_multi, handle);
    return std::move(entry.mapped());
}

} // namespace velmora::engine
