#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_plan.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gpu_textures.h"

#include <deque>
#include <optional>
#include <vector>

namespace velmora::engine {

/// Turns draw lists into OpenGL ES 3.0 calls, in the context that was current when it was made.
///
/// It asks nothing of the target but colour, and never reads it or leaves it half-way, which is costly on a phone's
/// tiled GPU: all masks are first drawn side by side into an atlas, and what lies behind a blur is first drawn small.
class GlDevice {
public:
    GlDevice();

    /// Draws into the bound framebuffer. Returns the number of draw calls.
    int Draw(const DrawList& list, Color background);
    /// Draws over `target`, whose alpha is premultiplied, or over `background` if there is one.
    void DrawOffScreen(const DrawList& list, std::optional<Color> background, Picture& target);

    void DropDeadTextures() { _textures.DropDead(); }
    /// What the copies of textures take on the GPU.
    size_t TextureBytes() const { return _textures.Bytes(); }
    int64_t TextureUploads() const { return _textures.Uploads(); }
    /// Keeps the destructor from making GL calls.
    void Abandon() { _context.Lost = true; }

private:
    /// A texture to draw into.
    struct Surface {
        explicit Surface(const GlContext& context) : Colors(context), Framebuffer(context) {}
        /// Binds it as the target, with a viewport of all of it. A new size discards the content.
        void Bind(Vector2Int size, GLenum format = GL_RGBA8, const void* pixels = nullptr);

        GlTexture Colors;
        GlFramebuffer Framebuffer;
        Vector2Int Size{};
    };

    void DrawInto(GLuint framebuffer, const DrawList& list, std::optional<Color> background);
    void ResetState();
    void Upload(const DrawList& list);
    void DrawMasks(const DrawList& list);
    void DrawBlurs(const DrawList& list, Color background);
    /// Draws the first `batchCount` batches into the bound framebuffer, whose size may differ from the list's.
    void DrawBatches(const DrawList& list, size_t batchCount, Vector2Int size, std::optional<Color> background);
    const GlProgram& Prepare(const DrawList& list, size_t batchIndex, unsigned features);
    const GlProgram& UseProgram(std::string_view surface, unsigned features, Vector2 targetSize);
    void DrawQuads(uint32_t firstVertex, uint32_t vertexCount, bool blended);

    GlContext _context;
    GpuTextures _textures{_context};
    GlVertexArray _vertexArray{_context};
    GlBuffer _vertexBuffer{_context}, _indexBuffer{_context};
    size_t _indexedQuads = 0;
    /// Indexed by `SamplerIndex`.
    std::vector<GlSampler> _samplers;
    std::deque<GlProgram> _programs;
    const GlProgram* _program = nullptr;

    DrawPlan _plan;
    Surface _maskAtlas{_context}, _behindBlur{_context}, _halfBlurred{_context};
    /// For each mask, what takes a pixel of the target to its pixel of the atlas; nothing when the atlas is full.
    std::vector<std::optional<Vector2Int>> _maskOffsets;
    /// The blurred pictures, and the batch that each one is for.
    std::vector<Surface> _blurred;
    std::vector<size_t> _blurBatches;
    GLint _largestSide = 0;
    int _drawCalls = 0;
};

} // namespace velmora::engine
