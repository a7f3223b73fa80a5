/*
 * Reads a picture's format from the end of its address.
 */
#include "pictures/sprite_utility.h"

#include "engine/text/utf8.h"

namespace velmora::SpriteUtility {

std::optional<std::string> GetImageFormat(std::string_view url) {
    const size_t dot = url.rfind('.');
    // In "a.GIF" the dot is at 1, which gives "gif"; "a." gives none.
    if (dot == std::string_view::npos || dot + 1 == url.size())
        return std::nullopt;
    return engine::ToLowerAscii(url.substr(dot + 1));
}

} // namespace velmora::SpriteUtility
