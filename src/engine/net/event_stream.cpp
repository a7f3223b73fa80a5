#include "engine/net/event_stream.h"

#include <fmt/format.h>

namespace velmora::engine {

void EventStreamReader::Feed(std::string_view data, const std::function<void(const StreamEvent&)>& onEvent) {
    for (const char c : data) {
        // A CR ends its line at once; an LF right after it belongs to it, even in the next chunk.
        if (std::exchange(_afterCarriageReturn, false) && c == '\n')
            continue;
        if (c == '\r' || c == '\n') {
            _afterCarriageReturn = c == '\r';
            TakeLine(_line, onEvent);
            _line.clear();
        } else {
            if (_line.size() + _event.Data.size() >= _maxEventBytes)
                throw EventStreamOverflow(
                    fmt::format("An event of the stream holds more than {} bytes", _maxEventBytes));
            _line += c;
        }
    }
}

void EventStreamReader::TakeLine(std::string_view line, const std::function<void(const StreamEvent&)>& onEvent) {
    if (!std::exchange(_started, true) && line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    if (line.empty()) {
        if (_hasData)
            onEvent(_event);
        _event = {};
        _hasData = false;
        return;
    }
    const size_t colon = line.find(':');
    if (colon == 0)
        return;
    const std::string_view field = line.substr(0, colon);
    std::string_view value = colon == line.npos ? std::string_view() : line.substr(colon + 1);
    if (value.starts_with(' '))
        value.remove_prefix(1);
    if (field == "data") {
        if (std::exchange(_hasData, true))
            _event.Data += '\n';
        _event.Data += value;
    } else if (field == "event") {
        _event.Type = value.empty() ? "message" : value;
    } else if (field == "id" && value.find('\0') == value.npos) {
        _event.Id = value;
    }
}

} // namespace velmora::engine
