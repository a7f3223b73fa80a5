#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every text in the module is UTF-8. These helpers accept any bytes: a malformed one reads as U+FFFD.
namespace velmora::engine {

/// Reads the code point at `offset`, which must lie inside `text`, and moves `offset` past it.
char32_t ReadCodePoint(std::string_view text, size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length as the backend and the app count it.
size_t Utf16Length(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units and ends between two characters.
std::string TruncateUtf16(std::string_view text, size_t units);

/// Where the character that starts at `index` ends. A character is what a reader sees as one: a letter with its
/// accents, a flag, an emoji with its skin tone or joined companions.
size_t CharacterEnd(std::u32string_view text, size_t index);
/// Where the last character that starts before `index` starts; 0 when there is none.
size_t PreviousCharacterStart(std::u32string_view text, size_t index);

bool IsWhiteSpace(char32_t codePoint);
/// True for an empty text and for one of white space only.
bool IsBlank(std::string_view text);

/// These two fold ASCII letters only: they are for names on the wire, file endings and the like.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Orders as a dictionary does ("apple", "Banana", "éclair", "fig"): by letters first, then by accents, then lower
/// case before upper case. Negative when `a` comes first, zero for equal texts.
int CompareDictionaryOrder(std::string_view a, std::string_view b);

} // namespace velmora::engine
