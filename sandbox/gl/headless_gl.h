#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::sandbox {

/// An OpenGL ES 3.0 context that needs no display, with an RGBA8 framebuffer in place of a window. It is current on
/// the creating thread, with the framebuffer bound. Failures throw std::runtime_error.
class HeadlessGl {
public:
    HeadlessGl(int width, int height);
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Makes the context current and binds the framebuffer.
    void MakeCurrent();
    /// The framebuffer's content is undefined afterwards.
    void Resize(int width, int height);
    /// Replaces the context by a new one, as a phone does when it takes the surface away.
    void LoseContext();
    /// Waits until everything has been drawn.
    void Finish();

    /// RGBA8, the BOTTOM row first.
    std::vector<uint8_t> ReadPixels();
    /// Writes the framebuffer, without alpha.
    void SavePng(const std::string& path);

private:
    void Open();
    void Close();

    int _width, _height;
    void* _context = nullptr;
    unsigned _framebuffer = 0, _colorBuffer = 0;
};

} // namespace velmora::sandbox
