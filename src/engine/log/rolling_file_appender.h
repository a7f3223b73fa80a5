#pragma once

#include "engine/log/appender.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace spdlog::details {
class file_helper;
}

namespace velmora::engine {

struct RollingFileSettings {
    std::filesystem::path File;
    /// False starts the file afresh.
    bool AppendToFile = true;
    uint64_t MaxFileBytes = uint64_t{10} * 1024 * 1024;
    /// Negative keeps them all.
    int MaxBackups = -1;
};

/// Writes to a file of a fixed name. When that is full it becomes "<name>.1", and the earlier backups move up by one.
class RollingFileAppender final : public Appender {
public:
    /// Creates the folder and opens the file; throws if it cannot.
    RollingFileAppender(PatternLayout layout, RollingFileSettings settings);
    ~RollingFileAppender() override;

    /// An event's exception goes on a line of its own.
    void Append(const LoggingEvent& event) override;

private:
    void Roll();

    RollingFileSettings _settings;
    std::unique_ptr<spdlog::details::file_helper> _file;
};

} // namespace velmora::engine
