#pragma once

#include "engine/image/picture.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::engine {

void PrintTo(Pixel pixel, std::ostream* out);

} // namespace velmora::engine

// Picture files made in memory, so that tests need no binary fixtures.
namespace velmora::test {

inline constexpr engine::Pixel RedPixel{255, 0, 0, 255}, GreenPixel{0, 255, 0, 255}, BluePixel{0, 0, 255, 255};

std::vector<uint8_t> EncodeJpeg(const engine::Picture& picture);
/// Lossless.
std::vector<uint8_t> EncodeWebp(const engine::Picture& picture);
/// Frames of one size, each shown for `milliseconds`.
std::vector<uint8_t> EncodeAnimatedWebp(const std::vector<engine::Picture>& frames, int milliseconds);

/// A frame of a GIF. In `Rows`, top first, 'r', 'g' and 'b' are colours and '.' is transparent.
struct GifFrameSource {
    std::vector<std::string> Rows;
    int Left = 0, Top = 0, Milliseconds = 0, Disposal = 0;
};

std::vector<uint8_t> EncodeGif(int width, int height, const std::vector<GifFrameSource>& frames,
                               const std::string& comment = {});

} // namespace velmora::test
