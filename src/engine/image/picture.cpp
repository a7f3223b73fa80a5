/*
 * Builds, crops, pastes, resamples and flips pixel rectangles. The sizing constructor and Scaled
 * go through CheckSize, so a size is refused before memory is taken for it. Cropped is a Paste at
 * a negative offset into a new picture. Scaled works out the taps of both axes first, then makes
 * each target row by summing source rows into one line and that line's samples into pixels.
 */
#include "engine/image/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace velmora::engine {
namespace {

/// The source samples that make up one target sample along one axis.
struct Taps {
    int First = 0;
    std::vector<float> Weights;
};

/// A tent filter, widened when shrinking so that every source sample counts.
std::vector<Taps> TentTaps(int from, int to) {
    // Halving 4 samples to 2 gives ratio 2 and radius 2. Target 0 has its centre at 0.5 and takes
    // samples 0 to 2 with weights 0.75, 0.75 and 0.25, which become 3/7, 3/7 and 1/7.
    const double ratio = static_cast<double>(from) / to;
    const double radius = std::max(1.0, ratio);
    std::vector<Taps> all(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double center = (i + 0.5) * ratio - 0.5;
        Taps& taps = all[static_cast<size_t>(i)];
        // The + 1 here and the - 1 below leave out samples exactly one radius away, whose weight
        // would be zero.
        taps.First = std::max(0, static_cast<int>(std::floor(center - radius)) + 1);
        const int last = std::min(from - 1, static_cast<int>(std::ceil(center + radius)) - 1);
        float sum = 0;
        for (int s = taps.First; s <= last; ++s)
            sum += taps.Weights.emplace_back(static_cast<float>(1 - std::abs(s - center) / radius));
        // At the borders part of the tent is cut off, so without this division edge pixels would
        // come out darker and more transparent.
        for (float& weight : taps.Weights)
            weight /= sum;
    }
    return all;
}

/// A weighted sum of pixels, the colours multiplied by their alpha.
struct Sum {
    float R = 0, G = 0, B = 0, A = 0;

    void Add(Pixel pixel, float weight) {
        const float alpha = pixel.A * weight;
        R += pixel.R * alpha, G += pixel.G * alpha, B += pixel.B * alpha, A += alpha;
    }
    void Add(const Sum& sum, float weight) {
        R += sum.R * weight, G += sum.G * weight, B += sum.B * weight, A += sum.A * weight;
    }
    Pixel ToPixel() const {
        // Adding 0.5 makes the truncating cast round to nearest, and the minimum keeps 255.5
        // within a byte.
        const auto byte = [](float value) { return static_cast<uint8_t>(std::min(255.0f, value + 0.5f)); };
        // Dividing by A undoes the multiplication in Add; a fully transparent sum has no colour to
        // recover and would divide by zero.
        return A > 0 ? Pixel{byte(R / A), byte(G / A), byte(B / A), byte(A)} : Pixel{};
    }
};

} // namespace

void Picture::CheckSize(int64_t width, int64_t height) {
    // The sides are tested first, so the product is only formed from small numbers and cannot
    // overflow.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide || width * height > MaxPixels)
        throw PictureError(fmt::format("A picture of {} x {} pixels is not supported", width, height));
}

Picture::Picture(int width, int height, Pixel fill) : _width(width), _height(height) {
    CheckSize(width, height);
    _pixels.assign(Index(0, height), fill);
}

Picture Picture::Cropped(PixelRect area) const {
    // Subtracting from the picture's size, rather than adding to the corner, avoids overflow for
    // huge areas. A width or height below 1 passes here and is refused by the constructor below.
    if (area.X < 0 || area.Y < 0 || area.Width > Width() - area.X || area.Height > Height() - area.Y)
        throw PictureError("The area to crop lies outside the picture");
    Picture result(area.Width, area.Height);
    result.Paste(*this, -area.X, -area.Y);
    return result;
}

void Picture::Paste(const Picture& source, int x, int y) {
    if (x >= Width() || y >= Height())
        return;
    // Pasting 10 columns at x = -3 into a picture 8 wide gives left 0 and right 7, and copying
    // starts at source column 3.
    const int left = std::max(x, 0), right = std::min(x + source.Width(), Width());
    const int bottom = std::max(y, 0), top = std::min(y + source.Height(), Height());
    for (int row = bottom; row < top && left < right; ++row)
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
}

Picture Picture::Scaled(int width, int height) const {
    // Refuses an empty source, which has no samples to weigh; the target size is checked by the
    // constructor below.
    CheckSize(Width(), Height());
    if (width == _width && height == _height)
        return *this;
    Picture result(width, height);
    const std::vector<Taps> columns = TentTaps(_width, width), rows = TentTaps(_height, height);
    std::vector<Sum> line(static_cast<size_t>(_width));
    Pixel* target = result._pixels.data();
    for (const Taps& row : rows) {
        std::ranges::fill(line, Sum{});
        // Rows are packed without gaps, so one running pointer passes through all the source rows
        // of this tap.
        const Pixel* source = &At(0, row.First);
        for (const float weight : row.Weights)
            for (Sum& sum : line)
                sum.Add(*source++, weight);
        for (const Taps& column : columns) {
            Sum sum;
            const Sum* sample = line.data() + column.First;
            for (const float weight : column.Weights)
                sum.Add(*sample++, weight);
            *target++ = sum.ToPixel();
        }
    }
    return result;
}

void Picture::FlipRows() {
    for (int low = 0, high = Height() - 1; low < high; ++low, --high)
        std::swap_ranges(&At(0, low), &At(0, low) + _width, &At(0, high));
}

} // namespace velmora::engine
