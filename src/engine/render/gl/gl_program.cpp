/*
 * Builds one variant of the quad program: the fragment shader is a run of #define lines for the
 * feature bits, then the shared quad source, then the surface's own source. Once linked, the
 * program is asked for the locations the renderer sets and for the vec4 uniforms that the surface
 * declares. Apply later fills those from a material, matching them by name.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/base/bytes.h"
#include "engine/render/material.h"
#include "engine/serial/assets.h"

#include <fmt/core.h>

#include <stdexcept>

namespace velmora::engine {
namespace {

constexpr std::pair<ShaderFeature, const char*> Switches[] = {{ShaderMasked, "MASKED"},
                                                              {ShaderRounded, "ROUNDED"},
                                                              {ShaderWritesMask, "WRITES_MASK"},
                                                              {ShaderAlphaTested, "ALPHA_TESTED"},
                                                              {ShaderTinted, "TINTED"}};

std::string_view Source(std::string_view file) {
    return AsText(AssetFile(fmt::format("shaders/{}", file)));
}

/// Returns the compiler's log.
std::string Attach(GLuint program, GLenum stage, const std::string& body) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version directive before anything else, so it goes in as a string of its own
    // ahead of the #define lines that open the fragment body.
    const char* sources[] = {"#version 300 es\n", body.c_str()};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(shader);
    return log;
}

} // namespace

GlProgram::GlProgram(const GlContext& context, std::string_view surface, unsigned features)
    : _context(context), _surface(surface), _features(features) {
    const std::string vertex(Source("quad.vert"));
    std::string fragment;
    // Every switch is written out, as 1 or 0: features 9 gives MASKED 1, ALPHA_TESTED 1 and 0 for
    // the other three.
    for (const auto& [feature, name] : Switches)
        fragment += fmt::format("#define {} {}\n", name, features & feature ? 1 : 0);
    fragment.append(Source("quad.frag")).append(Source(_surface + ".glsl"));

    _name = glCreateProgram();
    std::string log = Attach(_name, GL_VERTEX_SHADER, vertex);
    log += Attach(_name, GL_FRAGMENT_SHADER, fragment);
    // Compile status is not queried: a stage that failed to compile makes the link fail too, and
    // both logs are then reported together.
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run for an object whose constructor throws, so the name is
        // deleted here.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("The shader \"{}\" does not build: {}", surface, log));
    }

    auto locate = [&](const char* name) { return glGetUniformLocation(_name, name); };
    TargetSize = locate("targetSize");
    Eye = locate("eye");
    MaskPlace = locate("maskPlace");
    MaskTest = locate("maskTest");
    ClipBox = locate("clipBox");
    ClipRadius = locate("clipRadius");
    BlurStep = locate("blurStep");
    // glUniform1i writes to the program in use, so this must come before it. The constructor
    // leaves the program bound.
    Use();
    glUniform1i(locate("masks"), 1);

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        // The leading underscore tells a surface's own uniforms from the renderer's; those of
        // types other than vec4 are passed over, so a material cannot set them.
        if (name[0] == '_' && type == GL_FLOAT_VEC4)
            _materialVectors.push_back({name, locate(name)});
    }
}

GlProgram::~GlProgram() {
    if (!_context.Lost)
        glDeleteProgram(_name);
}

void GlProgram::Apply(const Material& material) const {
    for (const Uniform& uniform : _materialVectors) {
        const Vector4 value = material.GetVector(uniform.Name);
        glUniform4fv(uniform.Location, 1, &value.x);
    }
}

} // namespace velmora::engine
