#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace velmora::engine {

class Font;

/// Names one picture of one glyph.
struct GlyphKey {
    /// A glyph may be drawn at this many positions within a pixel, which keeps the spacing of small text even.
    static constexpr int Phases = 4;

    Font* Face = nullptr;
    uint32_t Index = 0;
    /// Pixels to the em, times four.
    uint16_t QuarterPixels = 0;
    uint8_t Phase = 0;
    /// Thickens the outline, for fonts that have no bold weight.
    bool Thicken = false;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphImage {
    int Width = 0, Height = 0;
    /// The lower-left corner, in pixels from the pen.
    int Left = 0, Bottom = 0;
    /// An emoji has colours of its own; any other glyph is white.
    bool Colored = false;
    /// Bottom row first: RGBA with straight alpha when it is coloured, otherwise alpha alone.
    std::vector<uint8_t> Pixels;
};

/// One open font file.
class Font {
public:
    explicit Font(FT_FaceRec_* face);

    bool Covers(char32_t codePoint) const;
    bool HasColor() const;
    /// Empty for a blank glyph and for one that cannot be read.
    GlyphImage Rasterize(const GlyphKey& key);

    /// Kept with the font, because making one costs many times what shaping a line does.
    hb_font_t* Shaper() const { return _shaper.get(); }
    /// Turns a length that the shaper reports into ems.
    float ShapedToEms(int length) const { return static_cast<float>(length) / _unitsPerEm; }

private:
    struct Closer {
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* shaper) const;
    };

    std::unique_ptr<FT_FaceRec_, Closer> _face;
    std::unique_ptr<hb_font_t, Closer> _shaper;
    float _unitsPerEm = 1;
    /// Pixels to the em of a font that holds pictures rather than outlines.
    float _pictureSize = 1;
};

/// The interface's typeface in its two weights, and the host's fonts for everything that it lacks.
class FontSet {
public:
    /// The bytes must outlive the set. A fallback file is opened when a character first needs it, in the given order;
    /// one that cannot be read is passed over.
    FontSet(std::span<const uint8_t> regular, std::span<const uint8_t> bold,
            std::vector<std::filesystem::path> fallbackFiles);

    Font& Primary(bool bold) { return bold ? *_bold : *_regular; }
    /// The font that draws `character`; the primary one, which shows an empty box, when none has it.
    Font& For(std::u32string_view character, bool bold);
    size_t OpenFallbackCount() const { return _fallbacks.size(); }

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    std::unique_ptr<Font> Open(std::span<const uint8_t> bytes);
    /// Null past the last one.
    Font* Fallback(size_t index);

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<Font> _regular, _bold;
    std::vector<std::unique_ptr<Font>> _fallbacks;
    std::vector<std::filesystem::path> _fallbackFiles;
    size_t _filesTried = 0;
};

} // namespace velmora::engine
