#pragma once

#include "engine/render/gl/gl_object.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

class Material;

/// The optional parts of assets/shaders/quad.frag.
enum ShaderFeature : unsigned {
    ShaderMasked = 1 << 0,
    ShaderRounded = 1 << 1,
    ShaderWritesMask = 1 << 2,
    ShaderAlphaTested = 1 << 3,
    ShaderTinted = 1 << 4,
};

/// The quad shaders linked with one surface shader. Throws std::runtime_error, with the compiler's log, on failure.
class GlProgram {
public:
    GlProgram(const GlContext& context, std::string_view surface, unsigned features);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Is(std::string_view surface, unsigned features) const { return _features == features && _surface == surface; }
    void Use() const { glUseProgram(_name); }
    /// Sets the uniforms that the surface shader declares. The program must be in use.
    void Apply(const Material& material) const;

    /// The locations of the uniforms that the renderer sets; -1, which GL ignores, where this variant has none.
    GLint TargetSize = -1, Eye = -1, MaskPlace = -1, MaskTest = -1, ClipBox = -1, ClipRadius = -1, BlurStep = -1;

private:
    struct Uniform {
        std::string Name;
        GLint Location;
    };

    const GlContext& _context;
    std::string _surface;
    unsigned _features;
    GLuint _name = 0;
    std::vector<Uniform> _materialVectors;
};

} // namespace velmora::engine
