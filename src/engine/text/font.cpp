/*
 * Opens fonts with FreeType, chooses one for each character and turns glyphs into images with the
 * bottom row first. FontSet opens the two built-in weights at once and walks through the fallback
 * files only as far as For needs. Each Font pairs a FreeType face with a HarfBuzz shaper for the
 * same file. Rasterize changes the size and glyph slot held by the face, so it copies the pixels
 * out before returning. FontSet declares its library before its fonts, so that the fonts are
 * destroyed first.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::engine {
namespace {

// Row 0 is the lowest, which FreeType stores last: of 10 rows, y = 0 gives row 9. Rows are pitch
// bytes apart, which may be more than the width.
const uint8_t* RowFromBottom(const FT_Bitmap& bitmap, int y) {
    return bitmap.buffer + static_cast<ptrdiff_t>(static_cast<int>(bitmap.rows) - 1 - y) * bitmap.pitch;
}

GlyphImage FromCoverage(const FT_GlyphSlotRec& slot) {
    const int width = static_cast<int>(slot.bitmap.width), height = static_cast<int>(slot.bitmap.rows);
    // bitmap_top is the height of the upper edge above the baseline, so a top of 7 with 10 rows
    // gives a Bottom of -3.
    GlyphImage image{width, height, slot.bitmap_left, slot.bitmap_top - height};
    for (int y = 0; y < height; ++y)
        image.Pixels.insert(image.Pixels.end(), RowFromBottom(slot.bitmap, y), RowFromBottom(slot.bitmap, y) + width);
    return image;
}

/// Resizes a premultiplied BGRA picture by averaging the area under each new pixel.
GlyphImage FromColorBitmap(const FT_GlyphSlotRec& slot, float scale) {
    const auto scaled = [scale](float length) { return static_cast<int>(std::lround(length * scale)); };
    const auto sourceWidth = static_cast<float>(slot.bitmap.width), sourceHeight = static_cast<float>(slot.bitmap.rows);
    // A very small scale can round a side to 0; the loops then do not run and the image stays
    // empty.
    GlyphImage image{scaled(sourceWidth), scaled(sourceHeight), scaled(slot.bitmap_left),
                     scaled(slot.bitmap_top - sourceHeight), true};
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // The stretch of source that this pixel covers. Shrinking 136 columns to 34 gives 0 to
            // 4 for x = 0.
            const float left = sourceWidth * x / image.Width, right = sourceWidth * (x + 1) / image.Width;
            const float bottom = sourceHeight * y / image.Height, top = sourceHeight * (y + 1) / image.Height;
            float sum[4] = {};
            // Starts at the source pixel that holds the edge. With left 1.5 and right 3, column 1
            // counts half and column 2 in full.
            for (int v = static_cast<int>(bottom); v < top; ++v) {
                for (int u = static_cast<int>(left); u < right; ++u) {
                    const float area = (std::min<float>(u + 1, right) - std::max<float>(u, left)) *
                                       (std::min<float>(v + 1, top) - std::max<float>(v, bottom));
                    for (int channel = 0; channel < 4; ++channel)
                        sum[channel] += area * RowFromBottom(slot.bitmap, v)[u * 4 + channel];
                }
            }
            // The sums are premultiplied, so clear pixels add no colour, and dividing by the alpha
            // sum gives straight colour. One pixel with blue 64 and alpha 128 gives 64 * 255 / 128
            // = 127.5, stored as 128. A fully clear area stays 0 instead of dividing by zero.
            const float straighten = sum[3] > 0 ? 255 / sum[3] : 0;
            // Indices 2, 1, 0 turn BGR into RGB. Adding a half rounds to nearest, and the cap
            // keeps 255.5 within a byte.
            for (const float value : {sum[2] * straighten, sum[1] * straighten, sum[0] * straighten,
                                      sum[3] / ((right - left) * (top - bottom))})
                image.Pixels.push_back(static_cast<uint8_t>(std::min(value + 0.5f, 255.0f)));
        }
    }
    return image;
}

// Expects at least one code point. The selector may come anywhere after the base character, so the
// whole sequence is searched.
bool AsksForColor(std::u32string_view character) {
    constexpr char32_t emojiSelector = 0xFE0F;
    return (character[0] >= 0x1F000 && character[0] <= 0x1FAFF) || character.find(emojiSelector) != character.npos;
}

/// Joiners and direction marks, which the shaper hides whatever the font.
bool IsInvisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

} // namespace

void Font::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void Font::Closer::operator()(hb_font_t* shaper) const {
    hb_font_destroy(shaper);
}

// Takes ownership of the face. The shaper is made from the font's tables and not from the face's
// current size, so its lengths are in font units, which ShapedToEms divides by _unitsPerEm.
Font::Font(FT_FaceRec_* face) : _face(face) {
    hb_face_t* tables = hb_ft_face_create_referenced(face);
    _shaper.reset(hb_font_create(tables));
    _unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
    // Drops just the local reference; the shaper holds its own.
    hb_face_destroy(tables);
    // Emoji fonts hold pictures in fixed sizes, the largest last.
    if (!FT_IS_SCALABLE(face) && FT_Select_Size(face, face->num_fixed_sizes - 1) == 0)
        _pictureSize = std::max<float>(1, face->size->metrics.y_ppem);
}

bool Font::Covers(char32_t codePoint) const {
    // Index 0 is the glyph for a missing character.
    return FT_Get_Char_Index(_face.get(), codePoint) != 0;
}

bool Font::HasColor() const {
    return FT_HAS_COLOR(_face);
}

GlyphImage Font::Rasterize(const GlyphKey& key) {
    // A scalable face is set to the wanted size in 1/64 pixel: 12.5 pixels are 50 quarters, and 50
    // * 16 = 800 = 12.5 * 64. At 72 dpi a point is a pixel. Other faces keep the size picked in
    // the constructor and are scaled afterwards.
    const bool scalable = FT_IS_SCALABLE(_face);
    if (scalable && FT_Set_Char_Size(_face.get(), 0, FT_F26Dot6{key.QuarterPixels} * 16, 72, 72) != 0)
        return {};
    // Light hinting snaps heights only, so widths stay those that the text was shaped with.
    if (FT_Load_Glyph(_face.get(), key.Index, HasColor() ? FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) !=
        0)
        return {};
    // The slot belongs to the face, and the next glyph loaded overwrites it.
    FT_GlyphSlotRec& slot = *_face->glyph;
    if (slot.format == FT_GLYPH_FORMAT_OUTLINE) {
        // The strength grows with the size. At 16 pixels, QuarterPixels is 64, which gives 32/64
        // of a pixel across and 16/64 upwards.
        if (key.Thicken)
            FT_Outline_EmboldenXY(&slot.outline, key.QuarterPixels / 2, key.QuarterPixels / 4);
        // Moves the outline right by quarters of a pixel: phase 1 is 16/64. It has to happen
        // before rendering.
        FT_Outline_Translate(&slot.outline, key.Phase * 64 / GlyphKey::Phases, 0);
        if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0)
            return {};
    }
    // Scalable glyphs already have the right size. A picture of 128 pixels to the em drawn at 16
    // is scaled by 64 / 4 / 128 = 0.125.
    if (slot.bitmap.pixel_mode == FT_PIXEL_MODE_BGRA)
        return FromColorBitmap(slot, scalable ? 1 : key.QuarterPixels / 4.0f / _pictureSize);
    // Other pixel modes, such as one bit per pixel, give an empty image.
    return slot.bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? FromCoverage(slot) : GlyphImage{};
}

void FontSet::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

FontSet::FontSet(std::span<const uint8_t> regular, std::span<const uint8_t> bold,
                 std::vector<std::filesystem::path> fallbackFiles)
    : _fallbackFiles(std::move(fallbackFiles)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType could not be started");
    // Owned from here on, so the library is released if one of the Open calls throws.
    _library.reset(library);
    _regular = Open(regular);
    _bold = Open(bold);
}

// FreeType reads from these bytes as long as the face is open and makes no copy.
std::unique_ptr<Font> FontSet::Open(std::span<const uint8_t> bytes) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(_library.get(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        throw std::runtime_error("A built-in font cannot be read");
    return std::make_unique<Font>(face);
}

Font* FontSet::Fallback(size_t index) {
    // `index` counts the fonts that opened, not the files. If the first file fails, Fallback(0)
    // goes on to the second; _filesTried makes sure that no file is tried twice.
    while (index >= _fallbacks.size() && _filesTried < _fallbackFiles.size()) {
        const std::filesystem::path& file = _fallbackFiles[_filesTried++];
        if (FT_Face face = nullptr; FT_New_Face(_library.get(), file.c_str(), 0, &face) == 0)
            _fallbacks.push_back(std::make_unique<Font>(face));
    }
    return index < _fallbacks.size() ? _fallbacks[index].get() : nullptr;
}

Font& FontSet::For(std::u32string_view character, bool bold) {
    const bool color = AsksForColor(character);
    // The first code point decides for the whole character. Invisible ones stay with the primary
    // font, so they do not cause fallback files to be opened.
    Font* plain = IsInvisible(character[0]) || Primary(bold).Covers(character[0]) ? &Primary(bold) : nullptr;
    // Without a wish for colour, the first fallback that covers the character ends the search.
    // With one, the search goes on to a coloured font, through all the files if need be, and
    // `plain` remembers the best choice so far.
    for (size_t i = 0; color || !plain; ++i) {
        Font* font = Fallback(i);
        if (!font)
            break;
        if (!font->Covers(character[0]))
            continue;
        if (font->HasColor())
            return *font;
        if (!plain)
            plain = font;
    }
    return plain ? *plain : Primary(bold);
}

} // namespace velmora::engine
