#include "engine/log/logger.h"

namespace velmora::engine {

void Logger::SetLevel(LoggerLevel level) {
    const std::lock_guard lock(_mutex);
    _level = level;
}

bool Logger::IsEnabled(LoggerLevel level) const {
    const std::lock_guard lock(_mutex);
    return _level ? level >= *_level && level != LoggerLevel::Off : _parent->IsEnabled(level);
}

void Logger::AddAppender(std::shared_ptr<Appender> appender) {
    const std::lock_guard lock(_mutex);
    _appenders.push_back(std::move(appender));
}

void Logger::Log(LoggerLevel level, std::string_view message, const std::exception* exception) const {
    // An appender may write to a console that is itself routed into a logger; the echo is dropped.
    thread_local bool appending = false;
    const std::lock_guard lock(_mutex);
    if (appending || !IsEnabled(level))
        return;

    appending = true;
    const LoggingEvent event{_name, level, message, exception};
    for (const Logger* logger = this; logger; logger = logger->_parent)
        for (const auto& appender : logger->_appenders) {
            try {
                appender->Append(event);
            } catch (...) {
                // A full disk must fail neither the code that logs nor the other appenders.
            }
        }
    appending = false;
}

LoggerHierarchy::LoggerHierarchy() {
    _root.SetLevel(LoggerLevel::Debug);
}

Logger& LoggerHierarchy::GetLogger(std::string_view name) {
    const std::lock_guard lock(_mutex);
    if (const auto known = _loggers.find(name); known != _loggers.end())
        return *known->second;
    const size_t dot = name.rfind('.');
    const Logger& parent = dot == std::string_view::npos ? _root : GetLogger(name.substr(0, dot));
    return *_loggers.emplace(name, new Logger(std::string(name), &parent, _mutex)).first->second;
}

} // namespace velmora::engine
