/*
 * Turns encoded stills into Pictures, and Pictures into PNG bytes. DecodePicture chooses a decoder
 * by the leading bytes. Pictures store their rows from the bottom up, so the PNG and JPEG paths
 * ask their library for that order, by a negative stride or a flag, and nothing has to be flipped
 * afterwards. Failures that the libraries report become PictureError in small check helpers.
 */
#include "engine/image/codecs.h"

#include "engine/base/bytes.h"
#include "engine/image/gif_reader.h"
#include "engine/image/webp_reader.h"

#include <fmt/core.h>
#include <png.h>
#include <turbojpeg.h>

#include <memory>
#include <string_view>

namespace velmora::engine {
namespace {

// libpng's simplified interface wants the struct zeroed and its version set before the first call.
// The destructor frees libpng's state also when Check throws midway, and a copy would free the
// same state twice.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded)
            throw PictureError(fmt::format("PNG: {}", message));
    }
    /// Negative, because our rows run from the bottom up.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

/// Cameras and editors write files that draw a warning and still decode in full. Any other warning means damage.
bool IsHarmless(std::string_view warning, std::span<const uint8_t> jpeg) {
    const auto says = [&](std::string_view words) { return warning.find(words) != std::string_view::npos; };
    // Only the first warning is reported, so a harmless one could hide a truncation.
    const bool complete = AsText(jpeg).ends_with("\xFF\xD9");
    // FF D9 is the JPEG end marker; data that does not end with it is refused whatever the warning
    // says.
    return complete && (says("extraneous bytes") || says("unknown JFIF revision") || says("Invalid SOS parameters"));
}

Picture DecodeFirstGifFrame(std::span<const uint8_t> bytes) {
    GifReader reader(bytes);
    // Comments ahead of the first frame are skipped. Next has already drawn the frame on the
    // canvas when it returns it.
    while (const auto block = reader.Next())
        if (std::holds_alternative<GifFrame>(*block))
            return reader.Canvas();
    throw PictureError("GIF: there is no frame");
}

} // namespace

Picture DecodePicture(std::span<const uint8_t> bytes) {
    const std::string_view text = AsText(bytes);
    if (text.starts_with("\x89PNG"))
        return DecodePng(bytes);
    if (text.starts_with("\xFF\xD8"))
        return DecodeJpeg(bytes);
    if (text.starts_with("GIF8"))
        return DecodeFirstGifFrame(bytes);
    if (text.starts_with("RIFF")) {
        const WebpReader reader(bytes);
        return reader.DecodeFrame(0, reader.CanvasSize());
    }
    throw PictureError("The data is in no known picture format");
}

Picture DecodePng(std::span<const uint8_t> bytes) {
    PngImage png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    // Comes before the casts and the allocation, since the header's unsigned sizes may exceed what
    // an int holds.
    Picture::CheckSize(png.width, png.height);
    png.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit samples as sRGB when the file does not state its encoding; it would
    // otherwise assume linear ones.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
    png.Check(png_image_finish_read(&png, nullptr, picture.Data(), png.Stride(), nullptr));
    return picture;
}

Picture DecodeJpeg(std::span<const uint8_t> bytes) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder)
        throw std::bad_alloc();
    const auto check = [&](int result) {
        if (result == 0)
            return;
        const std::string_view reason = tjGetErrorStr2(decoder.get());
        if (!IsHarmless(reason, bytes))
            throw PictureError(fmt::format("JPEG: {}", reason));
    };
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    check(tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorSpace));
    Picture picture(width, height);
    // A pitch of 0 means rows without gaps. TJFLAG_LIMITSCANS makes progressive files with an
    // excessive number of scans fail, which bounds the decoding time.
    check(tjDecompress2(decoder.get(), bytes.data(), bytes.size(), picture.Data(), width, 0, height, TJPF_RGBA,
                        TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS));
    return picture;
}

std::vector<uint8_t> EncodePng(const Picture& picture, PngFormat format, PngEffort effort) {
    Picture::CheckSize(picture.Width(), picture.Height());
    PngImage png;
    png.width = static_cast<png_uint_32>(picture.Width());
    png.height = static_cast<png_uint_32>(picture.Height());
    png.format = PNG_FORMAT_RGBA;
    if (effort == PngEffort::Quick)
        png.flags |= PNG_IMAGE_FLAG_FAST;
    const uint8_t* rows = picture.Data();

    std::vector<uint8_t> rgb;
    if (format == PngFormat::Rgb8) {
        rgb.resize(picture.Pixels().size() * 3);
        uint8_t* target = rgb.data();
        for (const Pixel pixel : picture.Pixels())
            *target++ = pixel.R, *target++ = pixel.G, *target++ = pixel.B;
        // Stride is worked out from the format, so format and buffer must change together: a width
        // of 100 gives -400 for RGBA and -300 for RGB.
        png.format = PNG_FORMAT_RGB;
        rows = rgb.data();
    }

    // An upper bound at first; the write call replaces it with the true size, and only that many
    // bytes are copied out.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    // Left uninitialised: only the pages that the encoder fills are ever touched.
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(size);
    png.Check(png_image_write_to_memory(&png, buffer.get(), &size, 0, rows, png.Stride(), nullptr));
    return {buffer.get(), buffer.get() + size};
}

} // namespace velmora::engine
