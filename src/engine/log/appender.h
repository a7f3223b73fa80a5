#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class formatter;
}

namespace velmora::engine {

enum class LoggerLevel { Trace, Debug, Info, Warn, Error, Fatal, Off };

/// One message on its way to the appenders. Valid only during the call that receives it.
struct LoggingEvent {
    std::string_view LoggerName;
    LoggerLevel Level = LoggerLevel::Info;
    std::string_view Message;
    const std::exception* Exception = nullptr;
    std::chrono::system_clock::time_point Time = std::chrono::system_clock::now();
};

/// Turns events into text. The pattern knows %date, %level, %logger, %message and %newline; a width after the "%"
/// pads on the left, or on the right if it is negative: "%date [%-5level] [%logger] - %message%newline".
class PatternLayout {
public:
    /// Throws std::invalid_argument for a conversion that it does not know.
    explicit PatternLayout(std::string_view pattern);

    std::string Format(const LoggingEvent& event) const;

private:
    std::shared_ptr<spdlog::formatter> _formatter;
};

/// Somewhere for events to go. A hierarchy never calls its appenders from two threads at once.
class Appender {
public:
    explicit Appender(PatternLayout layout) : _layout(std::move(layout)) {}
    virtual ~Appender() = default;

    virtual void Append(const LoggingEvent& event) = 0;

protected:
    std::string Render(const LoggingEvent& event) const { return _layout.Format(event); }

private:
    PatternLayout _layout;
};

} // namespace velmora::engine
