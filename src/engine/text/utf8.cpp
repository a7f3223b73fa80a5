/*
 * Decodes, encodes, measures, cuts and compares UTF-8 text. Decoding goes through ReadCodePoint,
 * which turns malformed bytes into U+FFFD and moves at least one byte on, so the loops over a text
 * end. Character boundaries are worked out on decoded text, where an index counts code points, not
 * bytes. Categories and decompositions come from HarfBuzz's default Unicode functions.
 */
#include "engine/text/utf8.h"

#include <hb.h>

#include <algorithm>
#include <compare>

namespace velmora::engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t Joiner = 0x200D;

bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

hb_unicode_general_category_t Category(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

bool IsMark(char32_t c) {
    const auto category = Category(c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool IsFlagLetter(char32_t c) {
    return Within(c, 0x1F1E6, 0x1F1FF);
}

bool IsPictograph(char32_t c) {
    return Within(c, 0x2190, 0x2BFF) || Within(c, 0x1F000, 0x1FAFF);
}

bool ExtendsCharacter(char32_t previous, char32_t c) {
    // Below U+0300 nothing combines; the one pair kept together is CR LF.
    if (c < 0x300)
        return previous == '\r' && c == '\n';
    // Nothing attaches to a control character, so an accent after a line break starts a character
    // of its own.
    if (previous < ' ')
        return false;
    const bool skinTone = Within(c, 0x1F3FB, 0x1F3FF), flagTag = Within(c, 0xE0020, 0xE007F);
    const bool hangulTail = Within(c, 0x1160, 0x11FF);
    // A pictograph attaches only behind a joiner: two emoji side by side stay two characters, and
    // a joiner between them makes them one.
    return c == Joiner || skinTone || flagTag || hangulTail || IsMark(c) || (previous == Joiner && IsPictograph(c));
}

size_t Utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

/// Covers the unaccented letters of the Latin, Greek and Cyrillic alphabets.
char32_t ToLower(char32_t c) {
    // U+00D7 is the multiplication sign in the midst of the capitals and has no small form.
    if (Within(c, 'A', 'Z') || (Within(c, 0xC0, 0xDE) && c != 0xD7) || Within(c, 0x391, 0x3A9) ||
        Within(c, 0x410, 0x42F))
        return c + 0x20;
    if (Within(c, 0x400, 0x40F))
        return c + 0x50;
    // Here a capital's small letter is the next code point, but capitals may be even or odd
    // (U+0110 gives U+0111, U+0139 gives U+013A), so the category has to tell them apart.
    return Within(c, 0x100, 0x17F) && Category(c) == HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER ? c + 1 : c;
}

// The defaulted comparison goes through the fields in the order of their declaration, so that
// order is the sorting priority: accents count only when all letters match, and cases only when
// the accents match too.
struct SortKey {
    std::u32string Letters, Accents, Cases;

    explicit SortKey(std::string_view text) {
        for (const char32_t c : DecodeUtf8(text))
            Add(c);
    }
    auto operator<=>(const SortKey&) const = default;

private:
    void Add(char32_t c) {
        hb_codepoint_t base = 0, mark = 0;
        // Recursion takes letters with several accents apart one by one: U+1EBF gives U+00EA and
        // an acute, then U+00EA gives "e" and a circumflex. A mark of 0 means that the code point
        // merely stands for another one.
        if (hb_unicode_decompose(hb_unicode_funcs_get_default(), c, &base, &mark)) {
            Add(base);
            if (mark != 0)
                Add(mark);
        } else if (IsMark(c)) {
            Accents += c;
        } else {
            // Punctuation comes before digits and letters, wherever ASCII happens to put it.
            const char32_t lower = ToLower(c);
            const bool punctuation = c < 0x80 && !Within(lower, 'a', 'z') && !Within(c, '0', '9');
            // The shift lifts everything but ASCII punctuation above it: "_" stays 0x5F while "0"
            // becomes 0xB0 and "a" 0xE1.
            Letters += punctuation ? c : static_cast<char32_t>(lower + 0x80);
            // Each letter opens its own slot, so that accents line up with their letters: "é"
            // gives 0, U+0301 and "e" followed by another letter gives 0, 0, which sorts first.
            Accents += U'\0';
            Cases += lower == c ? U'0' : U'1';
        }
    }
};

} // namespace

// A malformed sequence uses up its lead byte alone, and reading resumes at the byte after it. E2
// 82 41 therefore gives U+FFFD, U+FFFD and "A", and the "A" is not swallowed.
char32_t ReadCodePoint(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Leads below 0xC2 are stray continuation bytes or could only start overlong forms; those
    // above 0xF4 lie beyond U+10FFFF. The size test keeps a sequence cut off by the end of the
    // text from being read.
    if (lead < 0xC2 || lead > 0xF4 || text.size() - offset < tail)
        return Replacement;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for a tail of 1, 2 or 3. C3 A9 gives 3 <<
    // 6 | 0x29 = 0xE9.
    char32_t c = lead & (0x3F >> tail);
    for (const char byte : text.substr(offset, tail)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        c = c << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as E0 80 AF, which would yield 0x2F although three bytes start
    // at 0x800, and the surrogates, which are no characters.
    if (!Within(c, smallest[tail], 0x10FFFF) || Within(c, 0xD800, 0xDFFF))
        return Replacement;
    offset += tail;
    return c;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        result += ReadCodePoint(text, offset);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t c : text) {
        int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // U+20AC has a tail of 2: the lead is 0xE0 | 2 = E2, and the loop adds 82 and AC.
        result += static_cast<char>(leads[tail] | c >> (6 * tail));
        while (tail-- > 0)
            result += static_cast<char>(0x80 | (c >> (6 * tail) & 0x3F));
    }
    return result;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size();)
        units += Utf16Units(ReadCodePoint(text, offset));
    return units;
}

std::string TruncateUtf16(std::string_view text, size_t units) {
    const std::u32string points = DecodeUtf8(text);
    size_t fitting = 0;
    while (fitting < points.size() && Utf16Units(points[fitting]) <= units)
        units -= Utf16Units(points[fitting++]);
    // The first code point left out may belong to a character that has begun before it, so the cut
    // moves back to where that character starts. The + 1 lets the cut stay if a character starts
    // right there. "e" with a combining acute cut to 1 unit gives an empty text, not a bare "e".
    if (fitting < points.size())
        fitting = PreviousCharacterStart(points, fitting + 1);
    return EncodeUtf8(std::u32string_view(points).substr(0, fitting));
}

size_t CharacterEnd(std::u32string_view text, size_t index) {
    if (index >= text.size())
        return text.size();
    size_t end = index + 1;
    // Exactly two flag letters make a flag; a third one starts the next character.
    if (end < text.size() && IsFlagLetter(text[index]) && IsFlagLetter(text[end]))
        ++end;
    while (end < text.size() && ExtendsCharacter(text[end - 1], text[end]))
        ++end;
    return end;
}

size_t PreviousCharacterStart(std::u32string_view text, size_t index) {
    // Flags pair up from the left, so the answer cannot be found by walking backward.
    size_t start = 0;
    // Without the cap an index beyond the end would loop forever, since CharacterEnd keeps
    // returning the size there.
    for (size_t next = 0; next < std::min(index, text.size()); next = CharacterEnd(text, next))
        start = next;
    return start;
}

bool IsWhiteSpace(char32_t c) {
    // No-break spaces are space separators and count; the zero-width space is not one and does
    // not.
    return Within(c, '\t', '\r') || c == 0x85 || Within(c, 0x2028, 0x2029) ||
           Category(c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace);
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

// Zero does not mean equal bytes: a precomposed "é" and an "e" with a combining acute compare as
// equal.
int CompareDictionaryOrder(std::string_view a, std::string_view b) {
    const auto order = SortKey(a) <=> SortKey(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace velmora::engine
