/*
 * Connects the game's logging interface to the engine's logger hierarchy: it translates levels,
 * wraps named loggers and builds the file and console appenders. Loggers and the root level come
 * from one global hierarchy, so `SetMinLogLevel` needs no reference to the adapters already handed
 * out.
 */
#include "core/logging/log_service.h"

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/platform.h"
#include "engine/log/console_appender.h"
#include "engine/log/rolling_file_appender.h"

#include <array>

namespace velmora {
namespace {

engine::LoggerLevel LoggerLevelOf(LogLevel level) {
    using enum engine::LoggerLevel;
    // Indexed by `LogLevel`, so the order must match that enum: `Warn` is 2 and picks the third
    // entry.
    constexpr std::array Levels{Debug, Info, Warn, Error, Fatal, Off};
    // The unsigned cast lets one comparison catch both ends: 6 is past the last index, and -1
    // becomes a huge number.
    if (static_cast<size_t>(level) >= Levels.size())
        throw engine::InvalidOperation("Undefined log type. LogLevelId:" + std::to_string(static_cast<int>(level)));
    return Levels[static_cast<size_t>(level)];
}

} // namespace

void LoggerAdapter::Log(LogLevel level, std::string_view message, const std::exception* error) {
    _log.Log(LoggerLevelOf(level), message, error);
}

std::unique_ptr<ILogger> ILogService::GetLogger(std::string_view loggerName) {
    // The adapter keeps only a reference to the engine's logger.
    return std::make_unique<LoggerAdapter>(engine::Global<engine::LoggerHierarchy>().GetLogger(loggerName));
}

void LogService::SetMinLogLevel(LogLevel level) {
    engine::Global<engine::LoggerHierarchy>().Root().SetLevel(LoggerLevelOf(level));
}

std::shared_ptr<engine::Appender> LogService::SetUpFileLogAppender() {
    return std::make_shared<engine::RollingFileAppender>(
        engine::PatternLayout("%date [%-5level] [%logger] - %message%newline"),
        engine::RollingFileSettings{.File = std::filesystem::path(engine::Host().DataFolder) / "Logs" / "GameLog.txt",
                                    .AppendToFile = false,
                                    .MaxFileBytes = uint64_t{50} * 1024 * 1024,
                                    .MaxBackups = -1});
}

std::shared_ptr<engine::Appender> LogService::SetUpEngineLogAppender() {
    return std::make_shared<engine::ConsoleAppender>(engine::PatternLayout("[%logger] - %message%newline"),
                                                     engine::Host().Log);
}

} // namespace velmora
