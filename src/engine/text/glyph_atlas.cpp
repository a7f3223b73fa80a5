/*
 * Caches rasterized glyphs on texture pages, packed in rows called shelves. Find looks a glyph up
 * and on a miss has Store place its image on a page with room, or on one from OpenPage. Space is
 * won back a whole page at a time: the least recently used page of a format is replaced, and its
 * glyphs are forgotten. The replaced texture lives on until BeginFrame sees a new frame number,
 * because entries already handed out may point to it.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// Each format has pages of one mebibyte.
constexpr size_t PagesPerFormat = 4;
// 1024 * 1024 pixels of one byte take as much room as 512 * 512 of four.
int PageSide(TextureFormat format) {
    return format == TextureFormat::Alpha ? 1024 : 512;
}

/// The clear pixels around a glyph, which let its edge fade out when it is not drawn pixel for pixel.
constexpr int Margin = 1;
constexpr int ShelfHeightStep = 8;

void Write(Texture& texture, const GlyphImage& image, Vector2Int corner) {
    if (!image.Colored) {
        texture.Write({corner.x, corner.y, image.Width, image.Height}, image.Pixels);
        return;
    }
    Picture picture(image.Width, image.Height);
    std::ranges::copy(image.Pixels, picture.Data());
    texture.Write(picture, corner.x, corner.y);
}

} // namespace

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    const uint32_t variant = (key.QuarterPixels * GlyphKey::Phases + key.Phase) * 2u + key.Thicken;
    // The shift can push out the top bits of the variant, so different keys may share a hash; the
    // key's operator== tells them apart.
    return std::hash<const void*>()(key.Face) ^ (key.Index + (variant << 16));
}

std::optional<Vector2Int> GlyphAtlas::Page::Reserve(Vector2Int size) {
    // Rounds up so that similar heights share a shelf: 13 becomes (13 + 7) / 8 * 8 = 16.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(
        Shelves, [&](const Shelf& s) { return s.Height == height && s.Filled + size.x <= Texture->Width(); });
    if (shelf == Shelves.end()) {
        const int y = Shelves.empty() ? 0 : Shelves.back().Y + Shelves.back().Height;
        if (y + height > Texture->Height())
            return std::nullopt;
        shelf = Shelves.insert(Shelves.end(), {y, height, 0});
    }
    shelf->Filled += size.x;
    return Vector2Int(shelf->Filled - size.x, shelf->Y);
}

void GlyphAtlas::BeginFrame(int64_t frame) {
    if (std::exchange(_frame, frame) != frame)
        _givenUp.clear();
}

GlyphAtlas::Entry GlyphAtlas::Find(const GlyphKey& key) {
    auto found = _glyphs.find(key);
    if (found == _glyphs.end())
        found = _glyphs.emplace(key, Store(key.Face->Rasterize(key))).first;
    // A glyph without a texture has PageIndex 0 by default and must not mark that page as used.
    if (found->second.Glyph.Texture)
        _pages[found->second.PageIndex].LastUse = ++_uses;
    return found->second.Glyph;
}

GlyphAtlas::Stored GlyphAtlas::Store(const GlyphImage& image) {
    const TextureFormat format = image.Colored ? TextureFormat::Rgba : TextureFormat::Alpha;
    const Vector2Int size = Vector2Int(image.Width, image.Height) + 2 * Margin;
    // A glyph too large for a page is treated like a blank one.
    if (image.Pixels.empty() || std::max(size.x, size.y) > PageSide(format))
        return {};

    std::optional<Vector2Int> corner;
    size_t index = 0;
    // The format is compared first because Reserve claims the space as soon as it succeeds.
    while (index < _pages.size() &&
           !(_pages[index].Texture->Format() == format && (corner = _pages[index].Reserve(size))))
        ++index;
    if (!corner) {
        index = OpenPage(format);
        // Cannot fail: the size was checked against the page side, which is a multiple of the
        // shelf step.
        corner = _pages[index].Reserve(size);
    }

    Texture& texture = *_pages[index].Texture;
    Write(texture, image, *corner + Margin);
    // Area and Uv both take in the margin, so they match pixel for pixel.
    const Vector2 origin = Vector2Int(image.Left, image.Bottom) - Margin, side = texture.Size();
    return {{&texture, Rect::FromCorners(origin, origin + Vector2(size)),
             Rect::FromCorners(Vector2(*corner) / side, Vector2(*corner + size) / side), image.Colored},
            index};
}

size_t GlyphAtlas::OpenPage(TextureFormat format) {
    size_t count = 0, oldest = 0;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i].Texture->Format() == format && (count++ == 0 || _pages[i].LastUse < _pages[oldest].LastUse))
            oldest = i;

    Page page{Texture::CreateBlank(PageSide(format), PageSide(format), format, "glyphs")};
    if (count < PagesPerFormat) {
        _pages.push_back(std::move(page));
        return _pages.size() - 1;
    }
    // The new page takes over the old index, so the PageIndex of glyphs on other pages stays
    // right.
    const TexturePtr& old = _givenUp.emplace_back(std::exchange(_pages[oldest], std::move(page)).Texture);
    std::erase_if(_glyphs, [&](const auto& glyph) { return glyph.second.Glyph.Texture == old.get(); });
    return oldest;
}

} // namespace velmora::engine
