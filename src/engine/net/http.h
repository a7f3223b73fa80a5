#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/net/http_message.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// HTTP(S) for the main thread. Requests share the runtime's pool of connections and have their certificates verified.
// Each ends in a later frame: with the response if its status is 200-299, with an HttpError otherwise, or as
// cancelled, which aborts the transfer. A failed request is not retried, with one exception: when a pooled connection
// closes without a byte of an answer, any request but a POST is sent again on a new one.
//
//     HttpRequest request{.Url = WithQuery(JoinUrl(base, "items"), {{"page", "0"}})};
//     request.Headers.emplace_back("Authorization", "Bearer " + token);
//     const HttpResponse response = co_await SendHttp(std::move(request), DisposeToken());

namespace velmora::engine {

Task<HttpResponse> SendHttp(HttpRequest request, CancellationToken token = {});

/// Writes the body to `path`, which is replaced only once all of it has arrived. Also fails with FileError.
Task<> DownloadHttp(HttpRequest request, std::filesystem::path path, CancellationToken token = {});

/// Hands the body of a successful response to `onData` as it arrives, at most once a frame and cut at any byte, and
/// ends when the server ends it. What `onData` throws aborts the stream and fails the task; it is never called after
/// `token` is cancelled. For an endless stream, set the request's `Timeout` to zero and give it a `StallTimeout`.
Task<> StreamHttp(HttpRequest request, std::function<void(std::string_view)> onData, CancellationToken token = {});

/// How many requests of this runtime are under way.
int LiveTransferCount();
/// How many of them still await an answer: a request on its way, or its answer on the way back. A stream counts until
/// its first data has come, since what follows may never end.
int AwaitedAnswerCount();
/// Each of them as "POST https://host/path", without the query, which may hold a key: for a report of what is open.
std::vector<std::string> DescribeLiveTransfers();

/// For the run's last moments, when no frame follows, such as a quit handler: hands the routines that await requests
/// their answers as these arrive, until `done` holds or `limit` of real time has passed, so that a last word to a
/// server is sent and answered without holding the quit long. Says whether `done` held.
bool AwaitAnswersUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

} // namespace velmora::engine
