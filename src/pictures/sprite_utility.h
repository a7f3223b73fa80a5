#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::SpriteUtility {

inline constexpr std::string_view WEBP = "webp", GIF = "gif", PNG = "png";

/// The text after the last ".", in lower case and with any query; none when there is no such text.
std::optional<std::string> GetImageFormat(std::string_view url);

} // namespace velmora::SpriteUtility
