#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace velmora::engine {

/// What the objects of one GL context share.
struct GlContext {
    /// Once set, the objects' names mean nothing, or something else, and must not be deleted.
    bool Lost = false;
};

/// Owns the name of a GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    explicit GlObject(const GlContext& context) : _context(&context) { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _context(other._context), _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_context, other._context);
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() {
        if (_name && !_context->Lost)
            Delete(1, &_name);
    }

    operator GLuint() const { return _name; }

private:
    const GlContext* _context;
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace velmora::engine
