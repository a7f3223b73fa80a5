/*
 * Provides OpenGL ES rendering without a window, by drawing into a framebuffer backed by one
 * renderbuffer. Open creates the context and the names of both objects, and Resize gives them
 * storage; Close undoes this and may be called repeatedly. The constructor, destructor and
 * LoseContext are built from these two. Reading pixels makes the context current first, and
 * SavePng builds on that.
 */
#include "gl/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <png.h>

#include <stdexcept>

namespace velmora::sandbox {
namespace {

void Require(bool succeeded, const std::string& what) {
    if (!succeeded)
        throw std::runtime_error("Headless OpenGL: cannot " + what);
}

/// Never terminated: that unloads the driver, which is slow to load again.
EGLDisplay Display() {
    // Opened on the first call and shared by all contexts. If opening throws, the static stays
    // uninitialised and the next call tries again.
    static const EGLDisplay display = [] {
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        Require(opened != EGL_NO_DISPLAY && eglInitialize(opened, nullptr, nullptr), "open EGL's surfaceless platform");
        return opened;
    }();
    return display;
}

} // namespace

HeadlessGl::HeadlessGl(int width, int height) : _width(width), _height(height) {
    // A destructor does not run for an object whose constructor threw, so a half-opened context is
    // closed here.
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

HeadlessGl::~HeadlessGl() {
    Close();
}

void HeadlessGl::Open() {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The bound API decides which kind of context eglCreateContext makes, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(Display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    Require(_context != EGL_NO_CONTEXT, "create an OpenGL ES 3 context");
    // The GL calls below need a current context. No framebuffer name exists yet, so this binds 0;
    // Resize binds the real one.
    MakeCurrent();
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    Resize(_width, _height);
}

void HeadlessGl::Close() {
    if (!_context)
        return;
    // EGL puts off destroying a context that is still current, so it is released first.
    if (eglGetCurrentContext() == _context)
        eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(Display(), _context);
    _context = nullptr;
    // These names belonged to the destroyed context and mean nothing in a new one.
    _framebuffer = _colorBuffer = 0;
}

void HeadlessGl::MakeCurrent() {
    Require(eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, _context), "make the context current");
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void HeadlessGl::Resize(int width, int height) {
    MakeCurrent();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    const std::string what = "make a framebuffer of " + std::to_string(width) + "x" + std::to_string(height);
    // Checked before any storage changes, so a refused size, such as 0 by 100, leaves the old
    // buffer and dimensions in place.
    Require(width > 0 && height > 0 && width <= largest && height <= largest, what);

    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, what);
    _width = width;
    _height = height;
    glViewport(0, 0, width, height);
}

void HeadlessGl::LoseContext() {
    Close();
    Open();
}

void HeadlessGl::Finish() {
    glFinish();
}

std::vector<uint8_t> HeadlessGl::ReadPixels() {
    MakeCurrent();
    // Widening before multiplying avoids int overflow. Four bytes a pixel also meet OpenGL's
    // default row alignment, so rows have no padding.
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void HeadlessGl::SavePng(const std::string& path) {
    std::vector<uint8_t> pixels = ReadPixels();
    // Drops each alpha byte in place: bytes 4 to 6 move to 3 to 5. Writing never overtakes
    // reading, and the unused tail of the vector is ignored.
    for (size_t from = 0, to = 0; from < pixels.size(); ++from) {
        if (from % 4 != 3)
            pixels[to++] = pixels[from];
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A negative stride says that the bottom row comes first.
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), -3 * _width, nullptr))
        throw std::runtime_error("Cannot write " + path + ": " + image.message);
}

} // namespace velmora::sandbox
