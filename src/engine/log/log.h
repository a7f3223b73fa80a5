#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

/// The console: lines go to the host's log callback. Host thread only.
namespace velmora::engine {

enum class LogKind { Info, Warning, Error, Exception };

void WriteLog(LogKind kind, const std::string& line) noexcept;

/// Foreign text is an argument, never the format: `LogInfo("{}", text)`.
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception's type and message.
void LogException(const std::exception& error) noexcept;
/// Inside a `catch`: logs what was caught, unless it is a cancellation.
void LogCurrentException() noexcept;

/// Runs a callback whose failure must not end the frame.
template <class Callback>
void RunGuarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        LogCurrentException();
    }
}

} // namespace velmora::engine
