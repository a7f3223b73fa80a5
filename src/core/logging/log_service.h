#pragma once

#include "engine/base/object.h"
#include "engine/base/type_id.h"
#include "engine/log/logger.h"

#include <memory>
#include <string_view>

namespace velmora {

enum class LogLevel { Debug, Info, Warn, Error, Fatal, Off };

/// A named logger. It must not outlive the module.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual bool IsDebugEnabled() const = 0;
    void Debug(std::string_view message, const std::exception* error = nullptr) {
        Log(LogLevel::Debug, message, error);
    }
    void Info(std::string_view message, const std::exception* error = nullptr) { Log(LogLevel::Info, message, error); }
    void Warn(std::string_view message, const std::exception* error = nullptr) { Log(LogLevel::Warn, message, error); }
    void Error(std::string_view message, const std::exception* error = nullptr) {
        Log(LogLevel::Error, message, error);
    }
    void Fatal(std::string_view message, const std::exception* error = nullptr) {
        Log(LogLevel::Fatal, message, error);
    }

private:
    virtual void Log(LogLevel level, std::string_view message, const std::exception* error) = 0;
};

class LoggerAdapter final : public ILogger {
public:
    explicit LoggerAdapter(const engine::Logger& log) : _log(log) {}

    bool IsDebugEnabled() const override { return _log.IsEnabled(engine::LoggerLevel::Debug); }

private:
    void Log(LogLevel level, std::string_view message, const std::exception* error) override;

    const engine::Logger& _log;
};

/// Named loggers with levels. Nothing is written until an appender is added to one of them or to the root; lines for
/// the host's console go through `engine::LogInfo` and its kin.
class ILogService : public virtual engine::Object {
public:
    virtual void Initialize() = 0;
    virtual void SetMinLogLevel(LogLevel level) = 0;

    static std::unique_ptr<ILogger> GetLogger(std::string_view loggerName);
    static std::unique_ptr<ILogger> GetLogger(engine::TypeId loggerType) { return GetLogger(loggerType.Name()); }
};

class LogService final : public ILogService {
public:
    void Initialize() override {}
    void SetMinLogLevel(LogLevel level) override;

    // Each answers an appender that is ready, and attached to no logger.
    /// Starts Logs/GameLog.txt in the data folder afresh.
    static std::shared_ptr<engine::Appender> SetUpFileLogAppender();
    static std::shared_ptr<engine::Appender> SetUpEngineLogAppender();
};

} // namespace velmora
