#include "engine/log/console_appender.h"

namespace velmora::engine {

void ConsoleAppender::Append(const LoggingEvent& event) {
    if (event.Level >= LoggerLevel::Fatal)
        _logHandler(LogKind::Exception, event.Exception ? event.Exception->what() : Render(event));
    else if (event.Level == LoggerLevel::Error)
        _logHandler(LogKind::Error, Render(event));
    else if (event.Level == LoggerLevel::Warn)
        _logHandler(LogKind::Warning, Render(event));
    else if (event.Level >= LoggerLevel::Debug)
        _logHandler(LogKind::Info, Render(event));
}

} // namespace velmora::engine
