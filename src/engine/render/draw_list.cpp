/*
 * Turns rectangles, sprites and triangles into quads of four packed vertices, and joins
 * consecutive quads of equal state into batches. The drawing methods end in Add, which drops what
 * cannot be seen, extends the last batch or starts one, and notes how finely its texture is
 * sampled. Clips and masks change the current state; the outer states lie on a stack, so each push
 * needs its pop. Reset comes before a new picture, as it sets the target size and the outermost
 * scissor.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmora::engine {
namespace {

/// Beyond this many tiles of a part of a texture, each one quad, the sprite is stretched instead.
constexpr float MaxTiles = 4096;

// Rectangles that do not meet give a size of zero, never a negative one: 0 to 10 and 20 to 30 give
// 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect WholePixelsAround(const Rect& rect) {
    return Rect::FromCorners(glm::floor(rect.Min()), glm::ceil(rect.Max()));
}

template <class Point>
Rect BoxAround(const std::array<Vertex, 4>& corners, Point Vertex::*point) {
    Vector2 min = corners[0].*point, max = min;
    for (const Vertex& corner : corners) {
        min = glm::min(min, corner.*point);
        max = glm::max(max, corner.*point);
    }
    return Rect::FromCorners(min, max);
}

// Goes around the rectangle from its minimum, so corners 0, 1, 2 and 0, 2, 3 are its two
// triangles. Add relies on this order when it measures edges and triangles.
std::array<Vertex, 4> Corners(const Affine& toPixels, Vector2 min, Vector2 max, const Rect& uv, Color tint) {
    return {{{toPixels(min), uv.Min(), tint},
             {toPixels(Vector2{max.x, min.y}), {uv.Max().x, uv.Y}, tint},
             {toPixels(max), uv.Max(), tint},
             {toPixels(Vector2{min.x, max.y}), {uv.X, uv.Max().y}, tint}}};
}

std::array<uint8_t, 4> Premultiplied(Color color) {
    // NaN fails the comparison and becomes 0, so lround gets a finite number.
    auto held = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const float alpha = held(color.A) * 255;
    // With a red of 1, a green of 0.5 and an alpha of 0.5 the scale is 127.5, so red and alpha
    // become 128 and green 64. Alpha is rounded the same way as the channels, so no channel
    // exceeds it.
    auto byte = [&](float channel) { return static_cast<uint8_t>(std::lround(held(channel) * alpha)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(1)};
}

/// Down to half its size a picture is well served by plain bilinear filtering, which is the cheapest.
bool ShrinksBeyondHalf(const Vertex& from, const Vertex& to, Vector2 textureSize) {
    const Vector2 texels = (to.Uv - from.Uv) * textureSize, pixels = to.Position - from.Position;
    // Compares squared lengths, so the factor 2 becomes 4, with a little room for rounding: 200
    // texels on 100 pixels pass as half, 201 do not.
    return glm::dot(texels, texels) > 4.01f * glm::dot(pixels, pixels);
}

/// How many texels a sampler may take a pixel of a triangle to cover, for the scale factor from which it picks a mipmap
/// level.
struct TexelsPerPixel {
    /// At most the smaller singular value of the map from pixels to texels, which is small along one axis of a quad
    /// that is tilted or squeezed, and at most the largest of that map's four derivatives, the least scale factor that
    /// GL lets a sampler take, which is less for a turned quad. Infinite for a triangle that covers no pixel.
    float Fewest = std::numeric_limits<float>::infinity();
    /// Whether GL's own scale factor, or the least one, is a power of two of at least 4.
    bool OnPowerOfTwo = false;
};

TexelsPerPixel SampledTexels(const Vertex& a, const Vertex& b, const Vertex& c, Vector2 textureSize) {
    using Pair = glm::dvec2;
    const Pair p1 = Pair(b.Position - a.Position), p2 = Pair(c.Position - a.Position);
    // The cross product is twice the triangle's area. Written as a negation, the test also catches
    // NaN. The repeated corner from AddTriangles ends here too, and its infinite result leaves the
    // batch's minimum alone.
    if (!(std::abs(p1.x * p2.y - p1.y * p2.x) > 0))
        return {};
    const Pair size(textureSize);
    // Its columns are the texels passed along a pixel to the right and a pixel up.
    const glm::dmat2 toTexels =
        glm::dmat2(Pair(b.Uv - a.Uv) * size, Pair(c.Uv - a.Uv) * size) * glm::inverse(glm::dmat2(p1, p2));
    // The sum of squares and the determinant yield both singular values. A map of 4 texels per
    // pixel across and 1 up has squares 17 and determinant 4, so the root is 15, the largest value
    // is 4 and the smaller 4 / 4 = 1. The inner max keeps rounding from giving the root a negative
    // argument.
    const double squares = glm::dot(toTexels[0], toTexels[0]) + glm::dot(toTexels[1], toTexels[1]);
    const double determinant = std::abs(glm::determinant(toTexels));
    const double largest =
        std::sqrt((squares + std::sqrt(std::max(squares * squares - 4 * determinant * determinant, 0.0))) / 2);
    const Pair derivatives = glm::max(glm::abs(toTexels[0]), glm::abs(toTexels[1]));
    const double least = std::max(derivatives.x, derivatives.y);
    const double fewest = std::min(largest > 0 ? determinant / largest : 0.0, least);
    const auto onPowerOfTwo = [](double factor) {
        // A factor of 8 has the exponent 3 and counts; 2 has the exponent 1 and does not. Zero
        // gives minus infinity, which fails the first test.
        const double exponent = std::log2(factor);
        return exponent > 1.5 && std::abs(exponent - std::round(exponent)) < DrawList::LevelMargin;
    };
    const double ownScale = std::max(glm::length(toTexels[0]), glm::length(toTexels[1]));
    // A NaN becomes 0, the lowest claim there is.
    return {fewest >= 0 ? static_cast<float>(fewest) : 0.0f, onPowerOfTwo(ownScale) || onPowerOfTwo(least)};
}

bool LeavesTexture(float start, float length) {
    // Allows for rounding, so that coordinates ending at 1.00005 still count as within the
    // texture.
    constexpr float slack = 1e-4f;
    return start < -slack || start + length > 1 + slack;
}

} // namespace

Rect Affine::operator()(const Rect& rect) const {
    const Vector2 center = (*this)(rect.Center());
    // The absolute axes give the box around a turned rectangle: 10 by 4 turned by a quarter has
    // half extents of 2 and 5.
    const Vector2 extents = (glm::abs(AxisX * rect.Width) + glm::abs(AxisY * rect.Height)) / 2.0f;
    return Rect::FromCorners(center - extents, center + extents);
}

void DrawList::Reset(Vector2Int targetSize) {
    _targetSize = targetSize;
    _vertices.clear();
    _batches.clear();
    _masks.clear();
    _held.clear();
    // Needs the new target size, from which it makes the scissor.
    PopAll();
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    Add(texture, corners, false);
}

void DrawList::AddRect(const Texture* texture, const Affine& toPixels, const Rect& rect, const Rect& uv, Color tint) {
    Add(texture, Corners(toPixels, rect.Min(), rect.Max(), uv, tint), false);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    // The third corner is doubled, so a triangle is stored as a quad whose second half has no
    // area. One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        Add(texture, {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 2]}, false);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toPixels, const Rect& rect, float unitsPerPixel,
                         Color tint, bool fillCenter) {
    const SpriteBorder& border = sprite.Border();
    const Vector2 low{border.Left, border.Bottom}, high{border.Right, border.Top};
    // Both axes shrink alike, so that round corners stay round.
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 20 and 20 pixels at one unit each do not fit a width of 30, so the scale
        // falls to 0.75, each border takes 15 and the middle has no width.
        if (const float both = low[axis] + high[axis]; both > 0)
            unitsPerPixel = std::min(unitsPerPixel, std::abs(rect.Size()[axis]) / both);
    }
    // The sign turns the borders inward for a rectangle of negative size as well.
    const Vector2 inward = glm::sign(rect.Size()) * unitsPerPixel;
    const Vector2 cuts[] = {rect.Min(), rect.Min() + low * inward, rect.Max() - high * inward, rect.Max()};

    const Rect uv = sprite.Uv();
    const Vector2 texel = 1.0f / Vector2(sprite.Texture()->Size());
    // Not affected by the shrinking above: a border that is drawn smaller still shows all its
    // texels.
    const Vector2 uvCuts[] = {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter)
                continue;
            // Picks the cell's near corner with 0 and its far one with 1. Cells without area are
            // dropped by Add.
            auto corner = [&](const Vector2* of, int far) { return Vector2{of[column + far].x, of[row + far].y}; };
            const Rect cellUv = Rect::FromCorners(corner(uvCuts, 0), corner(uvCuts, 1));
            AddQuad(sprite.Texture().get(), Corners(toPixels, corner(cuts, 0), corner(cuts, 1), cellUv, tint));
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& toPixels, const Rect& rect, Vector2 tileOrigin,
                        Vector2 tileSize, Color tint) {
    if (!(tileSize.x > 0 && tileSize.y > 0))
        return;
    const Texture* texture = sprite.Texture().get();
    // In units of tiles, so that whole numbers are the seams: 0 to 250 with tiles of 100 becomes 0
    // to 2.5.
    const Rect tiles = Rect::FromCorners((rect.Min() - tileOrigin) / tileSize, (rect.Max() - tileOrigin) / tileSize);
    const Rect uv = sprite.Uv();
    // A whole texture can be repeated by the sampler, so one quad is enough. A part of one cannot,
    // as the sampler would run on into its neighbours.
    if (uv == Rect{0, 0, 1, 1})
        return Add(texture, Corners(toPixels, rect.Min(), rect.Max(), tiles, tint), true);

    const Rect grid = WholePixelsAround(tiles);
    // Covers empty and NaN sizes as well as too many tiles.
    if (!(grid.Width > 0 && grid.Height > 0 && grid.Width * grid.Height <= MaxTiles))
        return AddRect(texture, toPixels, rect, uv, tint);
    for (float row = 0; row < grid.Height; ++row) {
        for (float column = 0; column < grid.Width; ++column) {
            const Vector2 cell = grid.Min() + Vector2{column, row};
            // Cuts the tiles at the edges: of the cell from 2 to 3 in the example, 2 to 2.5
            // remains and shows the left half of the sprite.
            const Rect shown = Intersection(tiles, {cell.x, cell.y, 1, 1});
            const Rect shownUv = Rect::FromCorners(uv.Min() + (shown.Min() - cell) * uv.Size(),
                                                   uv.Min() + (shown.Max() - cell) * uv.Size());
            AddQuad(texture, Corners(toPixels, tileOrigin + shown.Min() * tileSize, tileOrigin + shown.Max() * tileSize,
                                     shownUv, tint));
        }
    }
}

void DrawList::AddBlur(const Rect& rect, Color tint) {
    const Vector2 size = _targetSize;
    // The shape of a mask is drawn as a plain rectangle. The flag is part of the state, so it is
    // cleared after the quad, or later quads would take it on.
    _state.Blur = _state.ShapeOfMask < 0;
    // The texture coordinates are the rectangle's place on the target as fractions of its size.
    AddRect(nullptr, {}, rect, Rect::FromCorners(rect.Min() / size, rect.Max() / size), tint);
    _state.Blur = false;
}

void DrawList::Add(const Texture* texture, const std::array<Vertex, 4>& corners, bool tiled) {
    if (_state.Material && _state.Material->MainTexture())
        texture = _state.Material->MainTexture().get();
    const Rect box = BoxAround(corners, &Vertex::Position);
    // Tests the box around the quad, so a turned quad may be kept though just its box reaches into
    // the scissor.
    const Rect shown = Intersection(box, _state.Scissor);
    if ((texture && texture->IsDestroyed()) || !std::isfinite(box.Width + box.Height) ||
        !(shown.Width > 0 && shown.Height > 0))
        return;

    std::array<PackedVertex, 4> packed;
    uint8_t leastAlpha = 255, mostAlpha = 0;
    for (size_t i = 0; i < 4; ++i) {
        packed[i] = {corners[i].Position, corners[i].Uv, Premultiplied(corners[i].Tint)};
        leastAlpha = std::min(leastAlpha, packed[i].Tint[3]);
        mostAlpha = std::max(mostAlpha, packed[i].Tint[3]);
    }
    // Judged after rounding: an alpha of 0.001 becomes 0.255 and thus 0, and the colours with it.
    if (mostAlpha == 0)
        return;

    _state.Texture = texture;
    // Compared along with the pointer, so LooksLike notices a different stamp even when the
    // texture is the same object.
    _state.TextureStamp = texture ? texture->Stamp() : 0;
    _state.RepeatsX = _state.RepeatsY = _state.Material != nullptr;
    if (texture && !_state.Material && (tiled || texture->Wrap() == TextureWrap::Repeat)) {
        // An axis that fits is clamped, or its far edge would bleed into the near one.
        const Rect uv = BoxAround(corners, &Vertex::Uv);
        _state.RepeatsX = LeavesTexture(uv.X, uv.Width);
        _state.RepeatsY = LeavesTexture(uv.Y, uv.Height);
    }

    // Only the last batch can be extended, which keeps quads in the order they were added. A new
    // batch holds a reference to its texture, so the raw pointer in the state stays valid until
    // Reset.
    if (_batches.empty() || _batches.back().State != _state) {
        _batches.push_back({_state, static_cast<uint32_t>(_vertices.size())});
        if (texture)
            _held.push_back(texture->shared_from_this());
    }
    Batch& batch = _batches.back();
    batch.Count += 4;
    // These flags speak for the whole batch: one translucent quad makes it translucent.
    batch.Translucent |= leastAlpha < 255;
    for (const PackedVertex& vertex : packed)
        batch.Tinted |= vertex.Tint != PackedVertex::Untinted;
    if (texture && !batch.Shrinks) {
        batch.Shrinks = _state.Material || ShrinksBeyondHalf(corners[0], corners[1], texture->Size()) ||
                        ShrinksBeyondHalf(corners[1], corners[2], texture->Size());
    }
    if (texture && _state.Material) {
        // A material has a perspective of its own, which its shader knows.
        batch.Finest = 0;
    } else if (texture) {
        for (const TexelsPerPixel& triangle : {SampledTexels(corners[0], corners[1], corners[2], texture->Size()),
                                               SampledTexels(corners[0], corners[2], corners[3], texture->Size())}) {
            batch.Finest = std::min(batch.Finest, triangle.Fewest);
            batch.OnPowerOfTwo |= triangle.OnPowerOfTwo;
        }
    }
    _vertices.insert(_vertices.end(), packed.begin(), packed.end());

    // The mask's bounds grow to cover the visible part of each quad of its shape. A width of zero
    // means that there is none yet.
    if (_state.ShapeOfMask >= 0) {
        Rect& bounds = _masks[_state.ShapeOfMask].Bounds;
        const Rect added = WholePixelsAround(shown);
        bounds = bounds.Width == 0
                     ? added
                     : Rect::FromCorners(glm::min(bounds.Min(), added.Min()), glm::max(bounds.Max(), added.Max()));
    }
}

void DrawList::PushClip(const Rect& rect, float cornerRadius) {
    Push();
    Rect pixels = Rect::FromCorners(glm::round(rect.Min()), glm::round(rect.Max()));
    if (cornerRadius > 0) {
        // The scissor must not cut into the exact rounded outline, so it widens to whole pixels:
        // 1.4 to 10.4 becomes 1 to 11, where a plain clip rounds to 1 to 10.
        pixels = WholePixelsAround(rect);
        _state.Rounded = rect;
        // At most half the shorter side: a radius of 30 on 40 by 20 becomes 10.
        _state.CornerRadius = std::min({cornerRadius, rect.Width / 2, rect.Height / 2});
    }
    _state.Scissor = Intersection(_state.Scissor, pixels);
}

void DrawList::PopClip() {
    Pop();
}

Rect DrawList::VisibleArea() const {
    return _state.Scissor;
}

void DrawList::BeginMask() {
    Push();
    // Keeps only the scissor, so the shape is drawn without the outer mask, material or rounding.
    // The index is taken before the mask is added and so names the new one.
    _state = {.Scissor = _state.Scissor, .ShapeOfMask = static_cast<int>(_masks.size())};
    _masks.emplace_back();
}

void DrawList::EndMask() {
    // Read before Pop, which brings back the outer state. The Push after it opens the level that
    // PopMask closes.
    const int mask = _state.ShapeOfMask;
    Pop();
    Push();
    UseMask(mask, MaskTest::Inside);
    // A mask whose shape drew nothing has empty bounds, so whatever is drawn inside it is dropped.
    _state.Scissor = Intersection(_state.Scissor, _masks.at(mask).Bounds);
}

void DrawList::PopMask() {
    Pop();
}

int DrawList::EndSharedMask() {
    // Opens no level for content, unlike EndMask: the index is handed out for UseMask, and the
    // scissor stays as it was outside.
    const int mask = _state.ShapeOfMask;
    Pop();
    _masks.at(mask).AlphaTested = true;
    return mask;
}

void DrawList::UseMask(int mask, MaskTest test) {
    // Without a test the index is always -1, so such states compare equal and can share a batch.
    // The choice lasts until it is changed or the surrounding level is popped.
    _state.Mask = test == MaskTest::None ? -1 : mask;
    _state.Test = test;
}

void DrawList::UseMaterial(const Material* material, Vector4 eye) {
    _state.Material = material;
    _state.MaterialStamp = material ? material->Stamp() : 0;
    _state.Eye = eye;
}

void DrawList::PopAll() {
    _outerStates.clear();
    // Everything but the scissor returns to its default, including mask and material.
    _state = {.Scissor = Rect::FromCorners({}, _targetSize)};
}

bool DrawList::LooksLike(const DrawList& other) const {
    // The sizes come first, as the cheapest comparison; the vertices are compared exactly, so the
    // smallest movement counts as a difference.
    return _targetSize == other._targetSize && _vertices == other._vertices && _batches == other._batches &&
           _masks == other._masks;
}

void DrawList::Push() {
    _outerStates.push_back(_state);
}

void DrawList::Pop() {
    // After PopAll the stack is empty, so pops for earlier pushes throw as well.
    if (_outerStates.empty())
        throw std::logic_error("A clip or mask was popped that was never pushed");
    _state = _outerStates.back();
    _outerStates.pop_back();
}

} // namespace velmora::engine
