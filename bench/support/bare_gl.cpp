/*
 * Draws textured quads through one shader program, one vertex array and one vertex buffer, all
 * made in the constructor and reused by each draw. Textures are premultiplied on upload, which the
 * blend function in the draw relies on. A draw turns pixel rectangles into clip-space triangles on
 * the CPU, uploads them in one go and issues them in the order given. An OpenGL ES 3 context must
 * be current before construction.
 */
#include "support/bare_gl.h"

#include <GLES3/gl3.h>

namespace velmora::bench {
namespace {

// Each vertex packs the clip-space position into xy and the texture coordinate into zw, as Draw
// writes them.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec4 vertex;
out vec2 uv;
void main() {
    uv = vertex.zw;
    gl_Position = vec4(vertex.xy, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

} // namespace

BareGl::BareGl(int width, int height) : _size(width, height), _program(glCreateProgram()) {
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }
    glLinkProgram(_program);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so the buffer has to be bound
    // first. Later uploads refill that same buffer, and this layout stays valid.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// Multiplies colour by alpha: a channel of 200 at alpha 128 is stored as 100.
unsigned BareGl::AddTexture(engine::Picture picture) {
    for (engine::Pixel& pixel : picture.Pixels()) {
        for (uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
            *channel = static_cast<uint8_t>(*channel * pixel.A / 255);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Data());
    // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void BareGl::Draw(std::span<const Quad> quads) {
    constexpr engine::Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    _vertices.clear();
    for (const Quad& quad : quads) {
        for (engine::Vector2 corner : corners) {
            // Maps pixels to the range -1 to 1: at a width of 1280, x = 320 becomes -0.5.
            _vertices.emplace_back((quad.Area.Min() + corner * quad.Area.Size()) * 2.0f / _size - 1.0f,
                                   quad.Uv.Min() + corner * quad.Uv.Size());
        }
    }

    // Whatever drew before may have left a clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_vertices).size_bytes()), _vertices.data(),
                 GL_STREAM_DRAW);
    // Only neighbours are joined, since blending depends on order: textures 5, 5, 7, 5 take three
    // calls, starting at vertices 0, 12 and 18.
    for (size_t first = 0, end = 0; first < quads.size(); first = end) {
        while (end < quads.size() && quads[end].Texture == quads[first].Texture)
            ++end;
        glBindTexture(GL_TEXTURE_2D, quads[first].Texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
    }
}

} // namespace velmora::bench
