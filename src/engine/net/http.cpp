#include "engine/net/http.h"

#include "engine/async/wait.h"
#include "engine/async/worker.h"
#include "engine/base/bytes.h"
#include "engine/base/global.h"
#include "engine/files/file_replacement.h"
#include "engine/net/network_thread.h"
#include "engine/net/transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

namespace velmora::engine {
namespace {

struct Network {
    NetworkThread Thread;
    /// What each transfer under way asks for: its method and its address without the query, which may hold a key.
    std::vector<std::string> Live;
    /// Those of them that are streams whose answer has begun: nothing more is awaited of these.
    int Streaming = 0;
};

/// A transfer as its routine holds it: however the routine ends, the transfer ends with it.
class RunningTransfer {
public:
    RunningTransfer(HttpRequest request, Transfer::BodySink sink) {
        Network& network = Global<Network>();
        _what = fmt::format("{} {}", HttpMethodName(request.Method), request.Url.substr(0, request.Url.find('?')));
        _transfer = std::make_shared<Transfer>(std::move(request), std::move(sink));
        network.Thread.Start(_transfer);
        network.Live.push_back(_what);
    }
    RunningTransfer(const RunningTransfer&) = delete;
    ~RunningTransfer() {
        if (Network* network = FindGlobal<Network>()) {
            network->Live.erase(std::ranges::find(network->Live, _what));
            if (!_transfer->IsDone())
                network->Thread.Abort(std::move(_transfer));
        }
    }

    Transfer* operator->() const { return _transfer.get(); }

private:
    std::shared_ptr<Transfer> _transfer;
    std::string _what;
};

/// Counts a stream among those whose answer has begun, from `Begin` to the end of its routine.
class StreamingMark {
public:
    StreamingMark() = default;
    StreamingMark(const StreamingMark&) = delete;
    ~StreamingMark() {
        if (Network* network = FindGlobal<Network>(); network && _isCounted)
            --network->Streaming;
    }

    void Begin() {
        if (!_isCounted)
            ++Global<Network>().Streaming;
        _isCounted = true;
    }

private:
    bool _isCounted = false;
};

/// What the network thread has received of a stream and the main thread has not yet taken.
class Inbox {
public:
    explicit Inbox(size_t limit) : _limit(limit) {}

    void Put(std::string_view data) {
        const std::lock_guard lock(_mutex);
        CheckResponseSize(_data.size() + data.size(), _limit);
        _data += data;
    }
    bool IsEmpty() {
        const std::lock_guard lock(_mutex);
        return _data.empty();
    }
    std::string Take() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_data, {});
    }

private:
    size_t _limit;
    std::mutex _mutex;
    std::string _data;
};

/// Never tests at once: whether a caller continues synchronously must not depend on how fast the server is.
Wait UntilReceived(std::function<bool()> condition, CancellationToken token) {
    return {Phase::Receive, std::move(token), std::move(condition), false};
}

Task<HttpResponse> Exchange(HttpRequest request, Transfer::BodySink sink, CancellationToken token) {
    token.ThrowIfCanceled();
    const RunningTransfer transfer(std::move(request), std::move(sink));
    co_await UntilReceived([&] { return transfer->IsDone(); }, token);
    co_return transfer->TakeResponse();
}

} // namespace

Task<HttpResponse> SendHttp(HttpRequest request, CancellationToken token) {
    return Exchange(std::move(request), nullptr, std::move(token));
}

Task<> DownloadHttp(HttpRequest request, std::filesystem::path path, CancellationToken token) {
    const auto file = std::make_shared<FileReplacement>(std::move(path));
    auto write = [file, size = uint64_t{0}, limit = request.MaxResponseBytes](std::string_view data) mutable {
        CheckResponseSize(size += data.size(), limit);
        file->Append(AsBytes(data));
    };
    co_await Exchange(std::move(request), std::move(write), token);
    co_await RunOnWorker([file] { file->Commit(); });
}

Task<> StreamHttp(HttpRequest request, std::function<void(std::string_view)> onData, CancellationToken token) {
    token.ThrowIfCanceled();
    const auto inbox = std::make_shared<Inbox>(request.MaxResponseBytes);
    const RunningTransfer transfer(std::move(request), [inbox](std::string_view data) { inbox->Put(data); });
    StreamingMark streaming;
    for (bool done = false; !done;) {
        co_await UntilReceived([&] { return transfer->IsDone() || !inbox->IsEmpty(); }, token);
        // Read before the inbox is emptied, or the last data could arrive in between and be lost.
        done = transfer->IsDone();
        if (const std::string data = inbox->Take(); !data.empty()) {
            streaming.Begin();
            onData(data);
        }
    }
    transfer->TakeResponse();
}

bool AwaitAnswersUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= deadline)
            return false;
        Wait::ResumeDue(Phase::Receive);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int LiveTransferCount() {
    const Network* network = FindGlobal<Network>();
    return network ? static_cast<int>(network->Live.size()) : 0;
}

int AwaitedAnswerCount() {
    const Network* network = FindGlobal<Network>();
    return network ? static_cast<int>(network->Live.size()) - network->Streaming : 0;
}

std::vector<std::string> DescribeLiveTransfers() {
    const Network* network = FindGlobal<Network>();
    return network ? network->Live : std::vector<std::string>();
}

} // namespace velmora::engine
