#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::engine {

/// Names and values in the order in which they are sent.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;

/// Letters, digits and `-_.!*()` stay, a space becomes "+", every other byte an upper-case %XX.
std::string EncodeQueryValue(std::string_view value);

/// Makes any text one segment of a path: as a query value, but a space is %20.
/// Throws std::invalid_argument for "", "." and "..", which would address something else.
std::string EncodePathSegment(std::string_view segment);

/// Appends the parameters, names as they are and values encoded, after "?" or, if `url` has a query already, "&".
/// Without parameters `url` is unchanged.
std::string WithQuery(std::string url, const QueryParameters& parameters);

/// Joins with exactly one "/".
std::string JoinUrl(std::string_view base, std::string_view path);

} // namespace velmora::engine
