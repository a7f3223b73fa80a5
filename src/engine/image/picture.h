#pragma once

#include "engine/base/math.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace velmora::engine {

/// Data that is no picture, is damaged, or is too large to hold.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An sRGB colour with straight alpha, as it lies in memory.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels whose (X, Y) is its lower-left corner.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// RGBA8 pixels with straight alpha in main memory. Rows are tightly packed and the BOTTOM row comes first, so y
/// points up as in the rest of the engine and textures and read-backs need no flip.
/// A plain value: it may be made on one thread and used on another.
class Picture {
public:
    /// Bounds on any picture, so that a small hostile file cannot ask for gigabytes.
    static constexpr int MaxSide = 16384;
    static constexpr int64_t MaxPixels = int64_t{32} * 1024 * 1024;

    /// Throws PictureError unless a picture of this size is allowed.
    static void CheckSize(int64_t width, int64_t height);

    /// The empty picture, 0 x 0.
    Picture() = default;
    /// Throws PictureError for a side below 1 or a size beyond the bounds.
    Picture(int width, int height, Pixel fill = {});

    int Width() const { return Empty() ? 0 : _width; }
    int Height() const { return Empty() ? 0 : _height; }
    Vector2Int Size() const { return {Width(), Height()}; }
    bool Empty() const { return _pixels.empty(); }

    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    uint8_t* Data() { return reinterpret_cast<uint8_t*>(_pixels.data()); }
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(_pixels.data()); }
    size_t ByteCount() const { return _pixels.size() * sizeof(Pixel); }

    /// Unchecked: the position must lie inside.
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// Throws PictureError unless `area` lies inside.
    Picture Cropped(PixelRect area) const;
    /// Replaces pixels, without blending, by `source` with its lower-left corner at (x, y). What overhangs is cut.
    void Paste(const Picture& source, int x, int y);
    /// Resamples with a filter that is weighted by alpha, so that hidden colours do not bleed into edges.
    Picture Scaled(int width, int height) const;
    /// Turns it upside down, for whoever needs the top row first.
    void FlipRows();

    bool operator==(const Picture&) const = default;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int _width = 0, _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace velmora::engine
