#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora::engine {

/// One event of a server-sent event stream.
struct StreamEvent {
    /// Empty when the event named none.
    std::string Id;
    std::string Type = "message";
    /// The data lines, joined by "\n".
    std::string Data;
};

/// Cuts the body of a server-sent event stream ("text/event-stream") into events, wherever its chunks were cut. Lines
/// may end in CR, LF or both; comments, "retry" and unknown fields are skipped, and so is an event without data.
///
///     EventStreamReader reader;
///     co_await StreamHttp(request, [&](std::string_view data) { reader.Feed(data, onEvent); }, token);
class EventStreamReader {
public:
    /// Calls `onEvent` for each event that `data` completes, in order.
    void Feed(std::string_view data, const std::function<void(const StreamEvent&)>& onEvent);

private:
    void TakeLine(std::string_view line, const std::function<void(const StreamEvent&)>& onEvent);

    std::string _line;
    StreamEvent _event;
    bool _hasData = false, _afterCarriageReturn = false, _started = false;
};

} // namespace velmora::engine
