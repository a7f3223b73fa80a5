/*
 * Places pictures in a square bin with stb_rect_pack, then scales them and pastes them into a
 * sheet cut to the space that they cover. PackAtlas tries ever smaller common scales until Arrange
 * finds room for all, and only then does Compose touch pixels. Areas stay in input order, which is
 * how Compose matches them to pictures.
 */
#include "engine/image/atlas.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora::engine {
namespace {

constexpr double ShrinkStep = 0.98;

/// Each picture claims its padding above it and to its right, and so the bin is larger by one padding too.
std::optional<std::vector<PixelRect>> Arrange(std::span<const Picture> pictures, double scale, int padding,
                                              int maxSide) {
    // A side never shrinks to nothing: at scale 0.1 a side of 3 rounds to 0, and is raised to 1
    // before the padding is added.
    const auto claim = [&](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))) + padding; };
    std::vector<stbrp_rect> claims;
    for (const Picture& picture : pictures)
        claims.push_back({.w = claim(picture.Width()), .h = claim(picture.Height())});

    // With maxSide 100 and padding 2 the bin is 102 wide, just enough for a picture of 100 and its
    // padding.
    const int binSide = maxSide + padding;
    std::vector<stbrp_node> nodes(static_cast<size_t>(binSide));
    stbrp_context bin;
    stbrp_init_target(&bin, binSide, binSide, nodes.data(), binSide);
    if (!stbrp_pack_rects(&bin, claims.data(), static_cast<int>(claims.size())))
        return std::nullopt;

    std::vector<PixelRect> areas;
    areas.reserve(claims.size());
    for (const stbrp_rect& packed : claims)
        areas.push_back({packed.x, packed.y, packed.w - padding, packed.h - padding});
    return areas;
}

Atlas Compose(std::span<const Picture> pictures, std::vector<PixelRect> areas) {
    Vector2Int size{};
    for (const PixelRect& area : areas)
        size = glm::max(size, {area.X + area.Width, area.Y + area.Height});
    Picture sheet(size.x, size.y);
    for (size_t i = 0; i < areas.size(); ++i)
        sheet.Paste(pictures[i].Scaled(areas[i].Width, areas[i].Height), areas[i].X, areas[i].Y);
    return {std::move(sheet), std::move(areas)};
}

} // namespace

Atlas PackAtlas(std::span<const Picture> pictures, int padding, int maxSide) {
    int longest = 0;
    for (const Picture& picture : pictures)
        longest = std::max({longest, picture.Width(), picture.Height()});
    maxSide = std::min(maxSide, Picture::MaxSide);
    if (longest > 0 && maxSide > 0 && padding >= 0)
        for (double scale = std::min(1.0, 1.0 * maxSide / longest); longest * scale >= 0.5; scale *= ShrinkStep)
            if (auto areas = Arrange(pictures, scale, padding, maxSide))
                return Compose(pictures, std::move(*areas));
    throw PictureError("The pictures cannot be packed into an atlas");
}

} // namespace velmora::engine
