#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tags of rich text:
//
//     <b>bold</b>   <br>   <color=#FF5A36>by value</color>   <color=blue>by name</color>
//     <sprite name="GUI_IC_Rate_Small" color=#4A4A4A>   <sprite=5>   <literal><b> shows as typed</literal>
//
// The colour names are white, black, grey and blue. Whatever is not one of these tags shows as it was written.
namespace velmora::engine {

/// Makes `text` show exactly as it is when it is joined into rich text. Use it on everything that a player or a
/// server wrote: `"<b>" + Literal(name) + "</b>"`.
std::string Literal(std::string_view text);

/// A text with its tags resolved.
struct StyledText {
    /// Stands in `CodePoints` where a sprite goes.
    static constexpr char32_t SpritePlaceholder = 0xFFFC;

    struct Style {
        bool Bold = false;
        /// None: the colour of the whole text, or a sprite's own colours.
        std::optional<Color> Tint;
        /// An index into `Sprites`, or -1.
        int Sprite = -1;
    };

    std::u32string CodePoints;
    /// One for each code point.
    std::vector<Style> Styles;
    /// Names, or numbers as written.
    std::vector<std::string> Sprites;

    static StyledText FromMarkup(std::string_view markup);
    static StyledText FromPlain(std::string_view text);

    /// What a reader sees, without the sprites.
    std::string Plain() const;
};

} // namespace velmora::engine
