#pragma once

#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <unordered_map>
#include <vector>

namespace velmora::engine {

/// Keeps the pictures of glyphs on a few textures. When those are full, the one that has gone unused for longest is
/// given up, so no amount of text makes it grow.
class GlyphAtlas {
public:
    /// Larger text is magnified from this many pixels to the em.
    static constexpr float LargestSize = 256;

    struct Entry {
        /// Null for a glyph without ink. Valid until the frame ends.
        const engine::Texture* Texture = nullptr;
        /// In pixels from the pen.
        Rect Area;
        Rect Uv;
        bool Colored = false;
    };

    /// Call it before drawing. A new `frame` frees the textures that earlier frames gave up but had still to draw.
    void BeginFrame(int64_t frame);
    Entry Find(const GlyphKey& key);

    size_t TextureCount() const { return _pages.size(); }
    size_t GlyphCount() const { return _glyphs.size(); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int Y, Height, Filled;
    };

    struct Page {
        TexturePtr Texture;
        std::vector<Shelf> Shelves;
        uint64_t LastUse = 0;

        std::optional<Vector2Int> Reserve(Vector2Int size);
    };

    struct Stored {
        Entry Glyph;
        size_t PageIndex = 0;
    };

    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    Stored Store(const GlyphImage& image);
    /// The index of an empty page.
    size_t OpenPage(TextureFormat format);

    std::unordered_map<GlyphKey, Stored, KeyHash> _glyphs;
    std::vector<Page> _pages;
    std::vector<TexturePtr> _givenUp;
    int64_t _frame = 0;
    uint64_t _uses = 0;
};

} // namespace velmora::engine
