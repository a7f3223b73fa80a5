/*
 * Re-encodes rendered PNG files as the format that the output's extension asks for. Encode picks
 * the writer; all but the PNG path decode the frames to RGBA bitmaps first. The encoders work in
 * memory and the file is written at the end, so a failed encoding leaves no partial file.
 */
#include "encoders.h"

#include <gif_lib.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::demo {
namespace {

constexpr int Quality = 90;

void Require(bool succeeded, const char* failure) {
    if (!succeeded)
        throw std::runtime_error(failure);
}

struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

// Decodes to 8-bit RGBA whatever the file's own pixel format. The format has to be set between the
// two calls, because PNG_IMAGE_SIZE depends on it.
Bitmap ReadPng(const Path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Require(png_image_begin_read_from_file(&image, path.c_str()), image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{int(image.width), int(image.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    Require(png_image_finish_read(&image, nullptr, bitmap.Rgba.data(), 0, nullptr), image.message);
    return bitmap;
}

// tjBufSize gives the largest size the result can have, and TJFLAG_NOREALLOC keeps the library
// from reallocating memory that belongs to the string. Afterwards `size` holds the real length, so
// only that part is written.
void WriteJpeg(const Bitmap& bitmap, const Path& output) {
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(bitmap.Width, bitmap.Height, TJSAMP_444);
    std::string bytes(size, 0);
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    Require(tjCompress2(encoder.get(), bitmap.Rgba.data(), bitmap.Width, 0, bitmap.Height, TJPF_RGBA, &buffer, &size,
                        TJSAMP_444, Quality, TJFLAG_NOREALLOC) == 0,
            "JPEG encoding failed");
    WriteFile(output, {bytes.data(), size});
}

void WriteWebp(const Bitmap& bitmap, const Path& output) {
    std::uint8_t* bytes = nullptr;
    const size_t size =
        WebPEncodeRGBA(bitmap.Rgba.data(), bitmap.Width, bitmap.Height, bitmap.Width * 4, Quality, &bytes);
    // Takes ownership before the check, so the buffer is released on a throw too.
    const std::unique_ptr<void, decltype(&WebPFree)> owner(bytes, WebPFree);
    Require(size != 0, "WebP encoding failed");
    WriteFile(output, {reinterpret_cast<const char*>(bytes), size});
}

// Builds the frame's palette in order of first appearance, ignoring alpha. A new colour is not
// found, so its index is the current count, which is the place it is then pushed to: the first
// colour gets 0, the next new one 1.
void AddGifFrame(GifFileType* gif, const Bitmap& bitmap) {
    std::vector<GifColorType> colours;
    std::vector<GifPixelType> pixels;
    for (size_t i = 0; i < bitmap.Rgba.size(); i += 4) {
        const GifColorType colour{bitmap.Rgba[i], bitmap.Rgba[i + 1], bitmap.Rgba[i + 2]};
        const auto known = std::find_if(colours.begin(), colours.end(), [&](GifColorType other) {
            return other.Red == colour.Red && other.Green == colour.Green && other.Blue == colour.Blue;
        });
        pixels.push_back(GifPixelType(known - colours.begin()));
        if (known == colours.end())
            colours.push_back(colour);
        // Checked for each pixel, because the index of a 257th colour would wrap to 0 in a byte.
        Require(colours.size() <= 256, "more than 256 colours");
    }
    // Filled up to the 256 entries that the 8-bit colour table declares; no pixel refers to the
    // added ones.
    colours.resize(256);
    const ColorMapObject palette{.ColorCount = 256, .BitsPerPixel = 8, .Colors = colours.data()};
    // The delay counts hundredths of a second, so a frame shows for 0.3 seconds.
    const GraphicsControlBlock timing{.DelayTime = 30, .TransparentColor = NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    Require(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&timing, extension)), extension) &&
                EGifPutImageDesc(gif, 0, 0, bitmap.Width, bitmap.Height, false, &palette) &&
                EGifPutLine(gif, pixels.data(), int(pixels.size())),
            "GIF encoding failed");
    // giflib copies a frame's palette and, in some versions, forgets the previous copy.
    GifFreeMapObject(gif->Image.ColorMap);
    // Closing the file frees this map too, so it must not see the freed one.
    gif->Image.ColorMap = nullptr;
}

void WriteGif(std::span<const Path> frames, const Path& output) {
    // Declared before `gif`, whose callback appends to it until the file is closed.
    std::string bytes;
    const auto append = [](GifFileType* gif, const GifByteType* data, int size) {
        static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
        return size;
    };
    const auto close = [](GifFileType* gif) { EGifCloseFile(gif, nullptr); };
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpen(&bytes, append, nullptr));
    Require(gif != nullptr, "GIF encoding failed");
    // Selects GIF89a, which the graphics control extension of the frames needs.
    EGifSetGifVersion(gif.get(), true);
    const Bitmap first = ReadPng(frames.front());
    Require(EGifPutScreenDesc(gif.get(), first.Width, first.Height, 8, 0, nullptr), "GIF encoding failed");
    for (const Path& frame : frames)
        AddGifFrame(gif.get(), ReadPng(frame));
    // Closing writes the GIF's trailer, so it has to come before the bytes are saved.
    gif.reset();
    WriteFile(output, bytes);
}

} // namespace

// Needs at least one frame. The extension is compared with its dot and in lower case, so ".JPG" is
// refused.
void Encode(std::span<const Path> frames, const Path& output) {
    const Path format = output.extension();
    if (format == ".png")
        WriteFile(output, ReadFile(frames.front()));
    else if (format == ".jpg")
        WriteJpeg(ReadPng(frames.front()), output);
    else if (format == ".webp")
        WriteWebp(ReadPng(frames.front()), output);
    else if (format == ".gif")
        WriteGif(frames, output);
    else
        throw std::runtime_error("unknown picture format");
}

} // namespace velmora::demo
