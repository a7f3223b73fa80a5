#pragma once

#include "engine/serial/date_time.h"

#include <string_view>

namespace velmora {

/// A moment as local files and assets hold it: {"_dateTime": "2024-03-05T14:07:09Z"}. A text of any other form reads as
/// the present moment.
struct DateTimeDto {
    static constexpr std::string_view UtcDateTimeFormat = "yyyy-MM-ddTHH:mm:ssZ";

    engine::DateTime DateTime = engine::UtcNow();
};

template <>
struct engine::Codec<DateTimeDto> {
    static void Read(const Json& json, DateTimeDto& value, const ReadContext&);
    static Json Write(const DateTimeDto& value, JsonForm);
};

/// No moment is written with an empty text.
template <>
struct engine::Codec<std::optional<DateTimeDto>> {
    static void Read(const Json& json, std::optional<DateTimeDto>& value, const ReadContext& context);
    static Json Write(const std::optional<DateTimeDto>& value, JsonForm form);
};

} // namespace velmora
