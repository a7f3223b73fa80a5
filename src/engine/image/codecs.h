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

std::vector<uint8_t> EncodePng(const Picture& picture, PngFormat format = PngFormat::Rgba8);

} // namespace velmora::engine
