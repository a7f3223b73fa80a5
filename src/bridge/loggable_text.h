#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A message of the host channel as the log may show it, with the token and the chat key masked. Where they cannot be
/// found for sure, in a text that is no JSON object, only the length is told.
std::string LoggableText(std::string_view message);

} // namespace velmora
