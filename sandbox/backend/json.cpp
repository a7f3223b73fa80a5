#include "json.h"

#include <fmt/chrono.h>

#include <charconv>
#include <chrono>

namespace velmora::sandbox {

Json BodyOf(const Request& request) {
    const auto boundDepth = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= 32, "The body is nested too deeply");
        return true;
    };
    Json body = Json::parse(request.Body, boundDepth, false);
    Require(body.is_object(), "The body is not a JSON object");
    return body;
}

Response Reply(const Json& body, int status) {
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

const Json& Member(const Json& object, const std::string& key) {
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

std::string Text(const Json& object, const std::string& key) {
    const Json& member = Member(object, key);
    return member.is_string() ? member.get<std::string>() : std::string();
}

void Require(bool condition, const std::string& reason) {
    if (!condition)
        throw Refusal(400, reason);
}

size_t WholeParameter(const Request& request, const std::string& name, size_t minimum) {
    const std::string text = request.Parameter(name);
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Require(error == std::errc() && end == text.data() + text.size() && value >= minimum,
            fmt::format("\"{}\" must be a whole number of at least {}", name, minimum));
    return value;
}

std::string Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(system_clock::to_time_t(now)),
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

} // namespace velmora::sandbox
