#include "engine/log/rolling_file_appender.h"

#include <spdlog/details/file_helper.h>

namespace velmora::engine {

RollingFileAppender::RollingFileAppender(PatternLayout layout, RollingFileSettings settings)
    : Appender(std::move(layout)), _settings(std::move(settings)),
      _file(std::make_unique<spdlog::details::file_helper>()) {
    _file->open(_settings.File.string(), !_settings.AppendToFile);
}

RollingFileAppender::~RollingFileAppender() = default;

void RollingFileAppender::Append(const LoggingEvent& event) {
    spdlog::memory_buf_t text;
    text.append(Render(event));
    if (event.Exception)
        text.append(std::string(event.Exception->what()) + '\n');
    if (const uint64_t size = _file->size(); size > 0 && size + text.size() > _settings.MaxFileBytes)
        Roll();
    _file->write(text);
    // The last lines before a crash are the ones that matter.
    _file->flush();
}

void RollingFileAppender::Roll() {
    const auto generation = [&](int age) {
        return age == 0 ? _settings.File.string() : _settings.File.string() + '.' + std::to_string(age);
    };
    int oldest = 0;
    while (oldest != _settings.MaxBackups && std::filesystem::exists(generation(oldest)))
        ++oldest;
    for (int age = oldest; age > 0; --age)
        std::filesystem::rename(generation(age - 1), generation(age));
    _file->reopen(true);
}

} // namespace velmora::engine
