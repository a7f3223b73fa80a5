/*
 * Formats log events through spdlog from patterns with named conversions such as "%-5level". The
 * constructor translates the pattern once, piece by piece, and registers LevelFlag for the level
 * names; Format then runs the finished formatter on an event.
 */
#include "engine/log/appender.h"

#include <spdlog/pattern_formatter.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace velmora::engine {
namespace {

// Format casts levels by number, so the two scales have to agree.
static_assert(static_cast<int>(LoggerLevel::Fatal) == spdlog::level::critical);

/// spdlog's own level names are in lower case, and it has no "FATAL".
class LevelFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& message, const std::tm&, spdlog::memory_buf_t& target) override {
        static constexpr std::array Names{"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "OFF"};
        const bool padLeft = padinfo_.side_ == spdlog::details::padding_info::pad_side::left;
        const std::string_view name = Names.at(message.level);
        // The max keeps the unsigned subtraction from wrapping when the name is wider than the
        // field. Width 5 gives "INFO" one space.
        const std::string padding(std::max(padinfo_.width_, name.size()) - name.size(), ' ');
        target.append(padLeft ? padding + std::string(name) : std::string(name) + padding);
    }
    // spdlog clones the registered flag for its places in a pattern, and the copy holds the
    // padding.
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

/// Consumes one conversion, its "%" already gone, and gives it in spdlog's notation.
std::string TranslateConversion(std::string_view& pattern) {
    // "-5level" yields "-5" here and "%-5l" in the end. Date, newline and percent sign drop their
    // width.
    const std::string_view width = pattern.substr(0, pattern.find_first_not_of("-0123456789"));
    pattern.remove_prefix(width.size());
    const std::string flag = "%" + std::string(width);
    const std::pair<std::string_view, std::string> conversions[] = {
        {"date", "%Y-%m-%d %H:%M:%S,%e"}, {"level", flag + 'l'}, {"logger", flag + 'n'},
        {"message", flag + 'v'},          {"newline", "\n"},     {"%", "%%"}};
    for (const auto& [name, translation] : conversions)
        if (pattern.starts_with(name)) {
            pattern.remove_prefix(name.size());
            return translation;
        }
    // A lone "%" at the end of the pattern also lands here.
    throw std::invalid_argument("Unknown conversion in a log pattern: %" + std::string(pattern));
}

} // namespace

PatternLayout::PatternLayout(std::string_view pattern) {
    std::string translated;
    while (!pattern.empty()) {
        const char c = pattern.front();
        pattern.remove_prefix(1);
        translated += c == '%' ? TranslateConversion(pattern) : std::string(1, c);
    }
    // The empty line ending leaves line breaks to "%newline".
    auto formatter = std::make_shared<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, "");
    // The flag is added before set_pattern, which compiles the pattern and would otherwise take
    // spdlog's own "l".
    formatter->add_flag<LevelFlag>('l').set_pattern(std::move(translated));
    _formatter = std::move(formatter);
}

std::string PatternLayout::Format(const LoggingEvent& event) const {
    spdlog::memory_buf_t text;
    _formatter->format(
        {event.Time, {}, event.LoggerName, static_cast<spdlog::level::level_enum>(event.Level), event.Message}, text);
    return {text.data(), text.size()};
}

} // namespace velmora::engine
