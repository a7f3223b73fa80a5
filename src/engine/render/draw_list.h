#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace velmora::engine {

class Material;
class Sprite;
class Texture;

struct Vertex {
    /// In pixels of the target, from its lower-left corner.
    Vector2 Position{};
    /// (0, 0) is the texture's lower-left corner.
    Vector2 Uv{};
    Color Tint;
};

/// Takes points of some flat space to pixels of the target.
struct Affine {
    Vector2 AxisX{1, 0}, AxisY{0, 1}, Origin{};

    /// What `matrix` does to the plane z = 0, seen along z.
    static Affine FromMatrix(const Matrix& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vector2 operator()(Vector2 point) const { return Origin + AxisX * point.x + AxisY * point.y; }
    /// The box around a mapped rectangle.
    Rect operator()(const Rect& rect) const;
};

enum class MaskTest : uint8_t { None, Inside, Outside };

/// One picture as tinted, textured, alpha-blended shapes, back to front. It knows no OpenGL, and keeps its memory from
/// frame to frame. Neighbouring shapes with the same texture, clip and mask become one draw call; shapes that are
/// transparent, outside the clip or of a destroyed texture are dropped. A null texture is plain white.
///
///     list.PushClip(viewport, 24);
///     list.AddSliced(*panel, toPixels, rect, 1.0f, color);
///     list.PopClip();
class DrawList {
public:
    /// Empties the list for a target of this size.
    void Reset(Vector2Int targetSize);
    Vector2Int TargetSize() const { return _targetSize; }

    /// `corners` go round the quad, in either direction.
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    /// `uv` may leave 0..1: see `Texture::Wrap`.
    void AddRect(const Texture* texture, const Affine& toPixels, const Rect& rect, const Rect& uv, Color tint);
    /// Three vertices for each triangle.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices);
    /// Nine-slice. A texture pixel of the border is `unitsPerPixel` large; borders that do not fit shrink.
    void AddSliced(const Sprite& sprite, const Affine& toPixels, const Rect& rect, float unitsPerPixel, Color tint,
                   bool fillCenter = true);
    /// Repeats the sprite, in tiles of `tileSize`, one of which has its lower-left corner at `tileOrigin`.
    void AddTiled(const Sprite& sprite, const Affine& toPixels, const Rect& rect, Vector2 tileOrigin, Vector2 tileSize,
                  Color tint);
    /// Shows all that was added before, blurred, inside `rect` (pixels). The colour of `tint` multiplies it, and its
    /// alpha fades from the sharp picture to the blurred one.
    void AddBlur(const Rect& rect, Color tint);

    /// Until `PopClip`, only what lies inside `rect` (pixels) shows. Clips nest; the corners are those of the innermost
    /// clip that has rounded ones.
    void PushClip(const Rect& rect, float cornerRadius = 0);
    void PopClip();
    /// The box outside which nothing shows now, to skip work early.
    Rect VisibleArea() const;

    /// The shapes added between `BeginMask` and `EndMask` are not shown: their alpha is the mask for all that follows,
    /// until `PopMask`. Of nested masks the innermost applies, and the outer ones cut by their bounding boxes.
    void BeginMask();
    void EndMask();
    void PopMask();

    // The rest is for the renderer.

    /// The error allowed in the logarithm of a sampler's scale factor, for the rounding of its derivatives.
    static constexpr float LevelMargin = 0.01f;

    /// A vertex as the GPU reads it, with its colour premultiplied.
    struct PackedVertex {
        static constexpr std::array<uint8_t, 4> Untinted{255, 255, 255, 255};

        Vector2 Position, Uv;
        std::array<uint8_t, 4> Tint;

        bool operator==(const PackedVertex&) const = default;
    };

    /// What the shapes of one draw call have in common.
    struct State {
        const engine::Texture* Texture = nullptr;
        uint64_t TextureStamp = 0;
        const engine::Material* Material = nullptr;
        uint64_t MaterialStamp = 0;
        /// For a material: the camera's position as a texture coordinate, then the size of a tile in world units.
        Vector4 Eye{};
        Rect Scissor, Rounded;
        float CornerRadius = 0;
        /// Indices into `Masks`, or -1: the mask that these shapes are tested against, and the one they make up.
        int Mask = -1, ShapeOfMask = -1;
        MaskTest Test = MaskTest::None;
        bool RepeatsX = false, RepeatsY = false, Blur = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        DrawList::State State;
        /// A run of `Vertices`, four for each quad.
        uint32_t First = 0, Count = 0;
        bool Translucent = false, Tinted = false, Shrinks = false;
        /// The fewest texels of the texture that a sampler may take a pixel of any of these shapes to cover, which
        /// tells the finest mipmap level that it reads: 0 for a material.
        float Finest = std::numeric_limits<float>::infinity();
        /// Whether a sampler may take some shape to cover a power of two of texels, within `LevelMargin` of the
        /// logarithm, where the level of detail that it rounds lies halfway between two levels.
        bool OnPowerOfTwo = false;

        bool operator==(const Batch&) const = default;
    };

    struct MaskArea {
        /// Whole pixels around the mask's shapes.
        Rect Bounds;
        /// Faint alpha counts as none and the rest as full.
        bool AlphaTested = false;

        bool operator==(const MaskArea&) const = default;
    };

    /// Ends a mask as an alpha-tested one, and leaves it to `UseMask` to apply it. Returns its index.
    int EndSharedMask();
    void UseMask(int mask, MaskTest test);
    void UseMaterial(const Material* material, Vector4 eye = {});
    /// Ends every clip and mask, so that an overlay that failed half-way does not spoil the next.
    void PopAll();

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

    std::span<const MaskArea> Masks() const { return _masks; }
    /// Lets go of the textures, which the list keeps alive until it has been drawn.
    void ReleaseTextures() { _held.clear(); }
    /// True when both would give the same pixels. Follows no pointer, so the list of an earlier frame may be compared.
    bool LooksLike(const DrawList& other) const;

private:
    void Add(const Texture* texture, const std::array<Vertex, 4>& corners, bool tiled);
    void Push();
    void Pop();

    Vector2Int _targetSize{};
    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<MaskArea> _masks;
    std::vector<std::shared_ptr<const Texture>> _held;
    State _state;
    std::vector<State> _outerStates;
};

} // namespace velmora::engine
