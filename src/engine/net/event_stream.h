#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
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

/// A line or an event of the stream grew beyond the reader's bound.
struct EventStreamOverflow : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Cuts the body of a server-sent event stream ("text/event-stream") into events, wherever its chunks were cut. Lines
/// may end in CR, LF or both; comments, "retry" and unknown fields are skipped, and so is an event without data.
///
///     EventStreamReader reader;
///     co_await StreamHttp(request, [&](std::string_view data) { reader.Feed(data, onEvent); }, token);
class EventStreamReader {
public:
    /// Far above any event that a service means to send: a line that never ends would otherwise fill the memory.
    static constexpr size_t DefaultMaxEventBytes = size_t{1} << 20;

    /// `maxEventBytes` bounds what one event holds: its data so far together with the line being read.
    explicit EventStreamReader(size_t maxEventBytes = DefaultMaxEventBytes) : _maxEventBytes(maxEventBytes) {}

    /// Calls `onEvent` for each event that `data` completes, in order. Throws EventStreamOverflow when an event
    /// outgrows the bound; the stream is broken then, and the reader of no further use.
    void Feed(std::string_view data, const std::function<void(const StreamEvent&)>& onEvent);

private:
    void TakeLine(std::string_view line, const std::function<void(const StreamEvent&)>& onEvent);

    size_t _maxEventBytes;
    std::string _line;
    StreamEvent _event;
    bool _hasData = false, _afterCarriageReturn = false, _started = false;
};

} // namespace velmora::engine
