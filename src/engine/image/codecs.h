#pragma once

#include "engine/image/picture.h"

#include <cstdint>
#include <span>
#include <vector>

// Still pictures to and from bytes. Every function here is synchronous and may be called from any thread; each
// throws PictureError for data that is truncated, damaged, of another format or beyond Picture's bounds.

namespace velmora::engine {

/// Decodes a PNG or a JPEG, or the first frame of a WebP or a GIF, told apart by their content.
Picture DecodePicture(std::span<const uint8_t> bytes);

Picture DecodePng(std::span<const uint8_t> bytes);
Picture DecodeJpeg(std::span<const uint8_t> bytes);

enum class PngFormat {
    /// Alpha is dropped; the colours are written as they are.
    Rgb8,
    Rgba8,
};

enum class PngEffort {
    /// Each row gets the filter that suits it, and the compression is thorough: the smallest file.
    Small,
    /// No filters and light compression, for a picture that someone waits for: about five times quicker to write and
    /// twice as quick to read back, for a file up to a third larger (a photograph; flat art may even come out smaller).
    Quick,
};

std::vector<uint8_t> EncodePng(const Picture& picture, PngFormat format = PngFormat::Rgba8,
                               PngEffort effort = PngEffort::Small);

} // namespace velmora::engine
