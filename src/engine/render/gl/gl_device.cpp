/*
 * Draws a list in a fixed order of passes: textures and vertices are made ready, then masks go
 * into one atlas, then each blur batch gets its small blurred picture, and last the batches go
 * into the target. Later passes rely on what earlier ones leave in the members, such as atlas
 * offsets, blurred surfaces and the extra quad after the list's vertices. What lies behind a blur
 * goes through the same `DrawBatches` as the final picture, only at another size. The host shares
 * the context, so state is set anew for each call and its framebuffer bindings are put back at the
 * end.
 */
#include "engine/render/gl/gl_device.h"

#include "engine/render/material.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>

namespace velmora::engine {
namespace {

using PackedVertex = DrawList::PackedVertex;

/// The shorter side of a blurred picture. Being fixed, it makes the blur equally wide on every screen.
constexpr float BlurredSide = 135;
constexpr int BlurRounds = 2;

// One bit for each choice, which the constructor reads back when it makes the samplers: repeating
// in x with mipmaps is 1 | 4 = 5.
size_t SamplerIndex(bool repeatsX, bool repeatsY, bool mipmaps) {
    return size_t{repeatsX} | size_t{repeatsY} << 1 | size_t{mipmaps} << 2;
}

const void* BufferOffset(size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer in a pointer's place.
    return reinterpret_cast<const void*>(bytes);
}

// `glClear` obeys the scissor, so the test has to be off; callers that need it turn it on again
// afterwards. The colour is premultiplied to match the blending.
void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Binds the host's framebuffers again when it ends.
class FramebufferKeeper {
public:
    FramebufferKeeper() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_read);
    }
    // Also runs when `Surface::Bind` throws, so a failed draw does not leave the host with one of
    // our framebuffers.
    ~FramebufferKeeper() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Drawn());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_read));
    }

    GLuint Drawn() const { return static_cast<GLuint>(_draw); }

private:
    GLint _draw = 0, _read = 0;
};

} // namespace

// `pixels` are read only when the size changes; at the same size the storage and its old content
// stay.
void GlDevice::Surface::Bind(Vector2Int size, GLenum format, const void* pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    if (size != Size) {
        glBindTexture(GL_TEXTURE_2D, Colors);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0,
                     format == GL_R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Colors, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("The GPU cannot draw into a picture of this size");
        // Set only after the check, so that a size that failed is tried again by the next call
        // instead of passing for ready.
        Size = size;
    }
    glViewport(0, 0, size.x, size.y);
}

GlDevice::GlDevice() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestSide);
    // Without a context the query writes nothing and the initial 0 remains.
    if (_largestSide == 0)
        throw std::runtime_error("No OpenGL ES context is current");

    for (size_t index = 0; index <= SamplerIndex(true, true, true); ++index) {
        const GLuint sampler = _samplers.emplace_back(_context);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, index & 1 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, index & 2 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, index & 4 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    // The vertex array remembers the attribute layout and the index buffer, so binding it is
    // enough to draw. It does not remember the `GL_ARRAY_BUFFER` binding, which `Upload` therefore
    // makes again.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    auto describe = [](GLuint location, GLint count, GLenum type, size_t offset) {
        // Types other than float are normalised: a tint byte of 255 reaches the shader as 1.0.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PackedVertex), BufferOffset(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(PackedVertex, Position));
    describe(1, 2, GL_FLOAT, offsetof(PackedVertex, Uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, Tint));
    glBindVertexArray(0);
}

int GlDevice::Draw(const DrawList& list, Color background) {
    const FramebufferKeeper host;
    ResetState();
    DrawInto(host.Drawn(), list, background);
    return _drawCalls;
}

void GlDevice::DrawOffScreen(const DrawList& list, std::optional<Color> background, Picture& target) {
    const FramebufferKeeper host;
    ResetState();
    // Declared after `host`, so it is deleted first and the host's framebuffers are bound last.
    Surface surface(_context);
    surface.Bind(target.Size(), GL_RGBA8, background ? nullptr : target.Data());
    DrawInto(surface.Framebuffer, list, background);
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, target.Data());
}

void GlDevice::DrawInto(GLuint framebuffer, const DrawList& list, std::optional<Color> background) {
    _textures.Prepare(list);
    Upload(list);
    // Masks come before blurs, because the batches drawn behind a blur may be masked too. Both
    // come before the target is bound, so that it is drawn in one go.
    DrawMasks(list);
    DrawBlurs(list, background.value_or(Color::Clear()));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, list.TargetSize().x, list.TargetSize().y);
    DrawBatches(list, list.Batches().size(), list.TargetSize(), background);
    _textures.UploadLeftOut();

    _textures.ReleaseStaging();
    // These would spoil a host that draws next and has never heard of them.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glBindSampler(1, 0);
}

/// The context is the host's, which may have left any state in it.
void GlDevice::ResetState() {
    for (GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE})
        glDisable(test);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    // For premultiplied colours: half-transparent red (0.5, 0, 0, 0.5) over white gives (1, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // While a buffer is bound here, GL takes the pointers given to `glReadPixels` and
    // `glTexImage2D` for offsets into it.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    // Rows are packed tightly. Under an alignment of 8 left by the host, a row of three RGBA
    // pixels would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glActiveTexture(GL_TEXTURE0);
    // The host may have switched programs, and the target size may be new. Forgetting the last
    // program makes `UseProgram` bind one and set its size again.
    _program = nullptr;
    _drawCalls = 0;
}

/// One more quad, over the whole target, follows the list's own.
void GlDevice::Upload(const DrawList& list) {
    const Vector2 size = list.TargetSize();
    constexpr auto white = PackedVertex::Untinted;
    const PackedVertex whole[] = {
        {{0, 0}, {0, 0}, white}, {{size.x, 0}, {1, 0}, white}, {size, {1, 1}, white}, {{0, size.y}, {0, 1}, white}};
    const auto bytes = static_cast<GLsizeiptr>(list.Vertices().size_bytes());

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Allocating anew without data lets the driver hand out fresh memory while the GPU still reads
    // the last frame's vertices.
    glBufferData(GL_ARRAY_BUFFER, bytes + GLsizeiptr{sizeof whole}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.Vertices().data());
    glBufferSubData(GL_ARRAY_BUFFER, bytes, sizeof whole, whole);

    const size_t quads = list.Vertices().size() / 4 + 1;
    if (quads <= _indexedQuads)
        return;
    // The indices follow the same pattern for every list, so they are rebuilt only on growth. Ten
    // quads and the extra one make 11, rounded up to 16, which then serves any list of up to 15
    // quads.
    _indexedQuads = std::bit_ceil(quads);
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < _indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void GlDevice::DrawMasks(const DrawList& list) {
    _maskOffsets.clear();
    if (list.Masks().empty())
        return;

    // The atlas never shrinks, since any change of size would allocate it again.
    const int width = std::max(list.TargetSize().x, _maskAtlas.Size.x);
    Vector2Int next{};
    int height = 1;
    // Fills rows from left to right, and a new row starts above the tallest mask so far. At a
    // width of 1000, masks of 600 x 50 and 500 x 30 land at (0, 0) and (0, 50).
    for (const DrawList::MaskArea& mask : list.Masks()) {
        const PixelRect area = ToPixelRect(mask.Bounds);
        if (next.x + area.Width > width)
            next = {0, height};
        if (next.y + area.Height > _largestSide) {
            // An empty entry keeps the indices in step with `Masks`; batches that test against
            // this mask are drawn without it.
            _maskOffsets.emplace_back();
            continue;
        }
        // A mask whose corner is (300, 200), placed at (600, 0), gets the offset (300, -200),
        // which takes pixel (310, 205) to (610, 5).
        _maskOffsets.emplace_back(next - Vector2Int{area.X, area.Y});
        next.x += area.Width;
        height = std::max(height, next.y + area.Height);
    }
    constexpr int growth = 256;
    height = std::min((height + growth - 1) / growth * growth, _largestSide);
    _maskAtlas.Bind({width, std::max(height, _maskAtlas.Size.y)}, GL_R8);
    Clear(Color::Clear());

    glEnable(GL_SCISSOR_TEST);
    for (size_t index = 0; index < list.Batches().size(); ++index) {
        const DrawList::Batch& batch = list.Batches()[index];
        const int mask = batch.State.ShapeOfMask;
        if (mask < 0 || !_maskOffsets[mask])
            continue;
        const Vector2Int offset = *_maskOffsets[mask];
        const PixelRect area = ToPixelRect(list.Masks()[mask].Bounds);
        // Moving the viewport shifts the shapes to their place in the atlas with their vertices
        // unchanged. The scissor keeps them off the neighbouring masks.
        glViewport(offset.x, offset.y, list.TargetSize().x, list.TargetSize().y);
        glScissor(area.X + offset.x, area.Y + offset.y, area.Width, area.Height);
        Prepare(list, index, ShaderWritesMask | (list.Masks()[mask].AlphaTested ? ShaderAlphaTested : 0u));
        DrawQuads(batch.First, batch.Count, true);
    }

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _maskAtlas.Colors);
    glBindSampler(1, _samplers[0]);
    // Unit 1 keeps the atlas for the rest of the draw. Later texture bindings are meant for unit 0
    // and would replace it if unit 1 stayed active.
    glActiveTexture(GL_TEXTURE0);
}

void GlDevice::DrawBlurs(const DrawList& list, Color background) {
    const Vector2 targetSize = list.TargetSize();
    // A target of 1920 x 1080 gives 240 x 135. The limit of 1024 matters only for very long,
    // narrow targets.
    const Vector2Int size =
        glm::min(glm::ceil(targetSize * BlurredSide / std::min(targetSize.x, targetSize.y)), 1024.0f);
    auto blur = [&](const Surface& from, Surface& into, Vector2 direction) {
        into.Bind(size);
        // Has to follow `into.Bind`, which binds its own texture to this unit when the size is
        // new.
        glBindTexture(GL_TEXTURE_2D, from.Colors);
        glBindSampler(0, _samplers[0]);
        const Vector2 step = direction / Vector2(size);
        glUniform2f(UseProgram("blur", 0, targetSize).BlurStep, step.x, step.y);
        DrawQuads(static_cast<uint32_t>(list.Vertices().size()), 4, false);
    };

    _blurBatches.clear();
    for (size_t index = 0; index < list.Batches().size(); ++index) {
        if (!list.Batches()[index].State.Blur)
            continue;
        // Surfaces are kept from frame to frame and added only when a list has more blurs than any
        // before. The reference below is taken after the vector has grown, which could have moved
        // them.
        if (_blurred.size() == _blurBatches.size())
            _blurred.emplace_back(_context);
        Surface& result = _blurred[_blurBatches.size()];
        _blurBatches.push_back(index);

        // At twice the size, thin lines and text still leave their share of colour.
        _behindBlur.Bind(size * 2);
        // Draws only what comes before this batch. Blurs among that already have their pictures,
        // as the loop goes in list order.
        DrawBatches(list, index, size * 2, background);
        glDisable(GL_SCISSOR_TEST);
        for (int round = 0; round < BlurRounds; ++round) {
            // The two surfaces take turns, because a texture cannot be read while it is drawn
            // into. Only the first round reads the larger picture; the next one blurs the result
            // further.
            blur(round == 0 ? _behindBlur : result, _halfBlurred, {1, 0});
            blur(_halfBlurred, result, {0, 1});
        }
    }
}

void GlDevice::DrawBatches(const DrawList& list, size_t batchCount, Vector2Int size, std::optional<Color> background) {
    if (background)
        Clear(*background);
    glEnable(GL_SCISSOR_TEST);

    const Vector2 scale = Vector2(size) / Vector2(list.TargetSize());
    for (const DrawPlan::Step& step : _plan.Make(list, batchCount)) {
        const DrawList::Batch& batch = list.Batches()[step.Batch];
        const DrawList::State& state = batch.State;
        const Vector2 corner{step.Scissor.X, step.Scissor.Y};
        const Vector2Int min = glm::round(corner * scale);
        // Both edges are rounded, not the size, so steps that touch still touch when scaled. At a
        // quarter of the size, an edge shared at 101 becomes 25 for both.
        const Vector2Int max = glm::round((corner + Vector2{step.Scissor.Width, step.Scissor.Height}) * scale);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);

        // `_maskOffsets` may be indexed only for a masked step, as `Mask` is -1 for batches
        // without a mask.
        const bool masked = step.Masked && _maskOffsets[state.Mask], rounded = state.CornerRadius > 0;
        const GlProgram& program =
            Prepare(list, step.Batch, (masked ? ShaderMasked : 0u) | (rounded ? ShaderRounded : 0u));
        if (masked) {
            const Vector2 offset = *_maskOffsets[state.Mask];
            const bool inside = state.Test == MaskTest::Inside;
            glUniform2f(program.MaskPlace, offset.x, offset.y);
            glUniform2f(program.MaskTest, inside ? 1 : -1, inside ? 0 : 1);
        }
        if (rounded) {
            // Half the size of the box between the centres of the corners: 200 x 100 with a radius
            // of 20 gives (80, 30).
            const Vector2 center = state.Rounded.Center(), straight = state.Rounded.Size() / 2.0f - state.CornerRadius;
            glUniform4f(program.ClipBox, center.x, center.y, straight.x, straight.y);
            glUniform1f(program.ClipRadius, state.CornerRadius);
        }
        DrawQuads(batch.First, batch.Count, step.Blended);
    }
}

/// Binds the texture and the program of a batch.
const GlProgram& GlDevice::Prepare(const DrawList& list, size_t batchIndex, unsigned features) {
    const DrawList::Batch& batch = list.Batches()[batchIndex];
    const DrawList::State& state = batch.State;
    std::string_view surface = "plain";
    if (state.Blur) {
        // The place of a batch in `_blurBatches` is also the index of its picture in `_blurred`.
        const auto blur = std::find(_blurBatches.begin(), _blurBatches.end(), batchIndex) - _blurBatches.begin();
        glBindTexture(GL_TEXTURE_2D, _blurred[blur].Colors);
        glBindSampler(0, _samplers[0]);
    } else if (state.Texture) {
        const bool mipmaps = _textures.Bind(*state.Texture, batch.Shrinks);
        glBindSampler(0, _samplers[SamplerIndex(state.RepeatsX, state.RepeatsY, mipmaps)]);
    } else {
        surface = "solid";
    }
    if (batch.Tinted)
        features |= ShaderTinted;
    if (!state.Material)
        return UseProgram(surface, features, list.TargetSize());

    const GlProgram& program = UseProgram(state.Material->Shader(), features, list.TargetSize());
    // Materials with the same shader share a program, so their values have to be set for each
    // batch, even if the program stays.
    program.Apply(*state.Material);
    glUniform4fv(program.Eye, 1, &state.Eye.x);
    return program;
}

const GlProgram& GlDevice::UseProgram(std::string_view surface, unsigned features, Vector2 targetSize) {
    if (_program && _program->Is(surface, features))
        return *_program;
    const auto found = std::find_if(_programs.begin(), _programs.end(),
                                    [&](const GlProgram& program) { return program.Is(surface, features); });
    // A deque does not move its elements when it grows at the end, so `_program` and the
    // references handed out stay valid.
    _program = found != _programs.end() ? &*found : &_programs.emplace_back(_context, surface, features);
    _program->Use();
    // Set only on a switch, which is enough because all callers within one draw pass the list's
    // own size, even for smaller surfaces: the viewport does the scaling.
    glUniform2f(_program->TargetSize, targetSize.x, targetSize.y);
    return *_program;
}

void GlDevice::DrawQuads(uint32_t firstVertex, uint32_t vertexCount, bool blended) {
    (blended ? glEnable : glDisable)(GL_BLEND);
    // Four vertices have six indices. A batch of 12 vertices from vertex 8 draws 18 indices from
    // index 12, at byte 48. Both numbers have to be multiples of four.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertexCount / 4 * 6), GL_UNSIGNED_INT,
                   BufferOffset(size_t{firstVertex} / 4 * 6 * sizeof(uint32_t)));
    ++_drawCalls;
}

} // namespace velmora::engine
