#pragma once

#include "engine/serial/fields.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::engine {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

/// By the host's clock.
DateTime UtcNow();

/// Reads ISO 8601: a date, then optionally "T" or a space with hours and minutes, seconds, a fraction, and "Z" or an
/// offset. A time without a zone is taken as UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// "2024-03-05T14:07:09Z", with a fraction when the moment has one.
std::string DateTimeText(DateTime moment);

template <>
struct Codec<DateTime> {
    static void Read(const Json& json, DateTime& value, const ReadContext&);
    static Json Write(DateTime value, JsonForm) { return DateTimeText(value); }
};

/// An empty text also reads as no value.
template <>
struct Codec<std::optional<DateTime>> {
    static void Read(const Json& json, std::optional<DateTime>& value, const ReadContext& context);
    static Json Write(const std::optional<DateTime>& value, JsonForm) { return value ? DateTimeText(*value) : Json(); }
};

} // namespace velmora::engine
