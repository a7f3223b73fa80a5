#pragma once

#include "http.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace velmora::sandbox {

/// Keeps its keys in order, so that a record is served as it was stored.
using Json = nlohmann::ordered_json;

/// The request's body, which must be a JSON object.
Json BodyOf(const Request& request);
Response Reply(const Json& body, int status = 200);

/// The member `key`, or null.
const Json& Member(const Json& object, const std::string& key);
/// The member `key` when it is a text, or empty.
std::string Text(const Json& object, const std::string& key);
/// Refuses the request with 400 and `reason` unless `condition` holds.
void Require(bool condition, const std::string& reason);
/// The query parameter `name`, which must be a whole number of at least `minimum`.
size_t WholeParameter(const Request& request, const std::string& name, size_t minimum);

/// The current time as ISO 8601 text in UTC.
std::string Now();

} // namespace velmora::sandbox
