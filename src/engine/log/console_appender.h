#pragma once

#include "engine/log/appender.h"
#include "engine/log/log.h"

#include <functional>
#include <string>

namespace velmora::engine {

/// Writes events of level Debug and above to the console, as the kind of line that fits their level. Like the console
/// it is for the host's thread only.
class ConsoleAppender final : public Appender {
public:
    using LogHandler = std::function<void(LogKind, const std::string&)>;

    /// `Host().Log` is the console's current handler.
    ConsoleAppender(PatternLayout layout, LogHandler logHandler)
        : Appender(std::move(layout)), _logHandler(std::move(logHandler)) {}

    /// A fatal event that has an exception is written as that exception.
    void Append(const LoggingEvent& event) override;

private:
    LogHandler _logHandler;
};

} // namespace velmora::engine
