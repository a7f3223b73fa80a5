#pragma once

#include "engine/log/appender.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

class LoggerHierarchy;

/// A named logger. Dots make a family: "Room.Camera" takes its level from "Room" unless it has its own, and its
/// events reach its own appenders and those of every ancestor up to the root. Usable from any thread.
class Logger {
public:
    Logger(const Logger&) = delete;

    const std::string& Name() const { return _name; }

    /// Takes effect at once, also for descendants.
    void SetLevel(LoggerLevel level);
    bool IsEnabled(LoggerLevel level) const;
    void AddAppender(std::shared_ptr<Appender> appender);

    void Log(LoggerLevel level, std::string_view message, const std::exception* exception = nullptr) const;

private:
    friend class LoggerHierarchy;

    Logger(std::string name, const Logger* parent, std::recursive_mutex& mutex)
        : _name(std::move(name)), _parent(parent), _mutex(mutex) {}

    std::string _name;
    const Logger* _parent;
    std::recursive_mutex& _mutex;
    std::optional<LoggerLevel> _level;
    std::vector<std::shared_ptr<Appender>> _appenders;
};

/// Owns a tree of loggers; the runtime's is `Global<LoggerHierarchy>()`. It starts at level Debug with no appender,
/// so nothing is written anywhere until one is added.
class LoggerHierarchy {
public:
    LoggerHierarchy();

    Logger& Root() { return _root; }
    /// The same logger for the same name, for as long as the hierarchy lives.
    Logger& GetLogger(std::string_view name);

private:
    std::recursive_mutex _mutex;
    Logger _root{"root", nullptr, _mutex};
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> _loggers;
};

} // namespace velmora::engine
