/*
 * Stores a moment as a JSON object with one text, cut to whole seconds. Reading formats the parsed
 * moment again with the helper that writing uses, so only text in exactly the written form is
 * accepted.
 */
#include "model/date_time_dto.h"

namespace velmora::engine {
namespace {

constexpr const char* TextKey = "_dateTime";

std::string WholeSecondsText(DateTime moment) {
    return DateTimeText(std::chrono::floor<std::chrono::seconds>(moment));
}

} // namespace

void Codec<DateTimeDto>::Read(const Json& json, DateTimeDto& value, const ReadContext&) {
    const auto text = FromJson<std::string>(json[TextKey]);
    const std::optional<DateTime> moment = ParseDateTime(text);
    // Parsing alone is not enough: if a text with 14:07:09.5 parses, it formats back as 14:07:09,
    // differs, and gives the present moment.
    value.DateTime = moment && WholeSecondsText(*moment) == text ? *moment : UtcNow();
}

Json Codec<DateTimeDto>::Write(const DateTimeDto& value, JsonForm) {
    return Json::MakeObject({{TextKey, WholeSecondsText(value.DateTime)}});
}

void Codec<std::optional<DateTimeDto>>::Read(const Json& json, std::optional<DateTimeDto>& value, const ReadContext&) {
    value = json.IsNull() ? std::nullopt : std::optional(FromJson<DateTimeDto>(json));
}

Json Codec<std::optional<DateTimeDto>>::Write(const std::optional<DateTimeDto>& value, JsonForm form) {
    return value ? ToJson(*value, form) : Json::MakeObject({{TextKey, ""}});
}

} // namespace velmora::engine
