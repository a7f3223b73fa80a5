/*
 * Builds JPEG, WebP, animated WebP and GIF files in memory for tests. The JPEG and WebP encoders
 * take pictures whose rows run bottom first, and turn them top first for the file. The animated
 * WebP is put together by hand from lossless stills, while the GIF is drawn from rows of letters.
 * Library results are not checked, so callers must pass valid sizes.
 */
#include "support/test_pictures.h"

#include <fmt/core.h>
#include <gif_lib.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <string_view>

namespace velmora::engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Pixel's namespace.
// Opaque red prints as #FF0000FF.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B, pixel.A);
}

} // namespace velmora::engine

namespace velmora::test {
namespace {

// Lowest byte first: 799 in three bytes gives 1F 03 00. Bits above `byteCount` bytes are dropped.
std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i, value >>= 8)
        bytes += static_cast<char>(value & 255);
    return bytes;
}

// Adds no pad byte, which RIFF wants after odd content, so content must have an even length.
std::string Chunk(const std::string& name, const std::string& content) {
    return name + LittleEndian(content.size(), 4) + content;
}

} // namespace

std::vector<uint8_t> EncodeJpeg(const engine::Picture& picture) {
    tjhandle encoder = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // A null buffer makes TurboJPEG allocate one, hence tjFree below; pitch 0 means tightly packed
    // rows.
    tjCompress2(encoder, picture.Data(), picture.Width(), 0, picture.Height(), TJPF_RGBA, &data, &size, TJSAMP_444, 100,
                TJFLAG_BOTTOMUP);
    std::vector<uint8_t> bytes(data, data + size);
    tjFree(data);
    tjDestroy(encoder);
    return bytes;
}

std::vector<uint8_t> EncodeWebp(const engine::Picture& picture) {
    engine::Picture topFirst = picture;
    topFirst.FlipRows();
    uint8_t* data = nullptr;
    const size_t size =
        WebPEncodeLosslessRGBA(topFirst.Data(), picture.Width(), picture.Height(), picture.Width() * 4, &data);
    std::vector<uint8_t> bytes(data, data + size);
    WebPFree(data);
    return bytes;
}

std::vector<uint8_t> EncodeAnimatedWebp(const std::vector<engine::Picture>& frames, int milliseconds) {
    constexpr size_t AnimationAndAlpha = 0x12, FileHeaderSize = 12;
    // WebP stores canvas and frame sizes minus one, in 24 bits. An empty `frames` throws here.
    const std::string size = LittleEndian(frames.at(0).Width() - 1, 3) + LittleEndian(frames.at(0).Height() - 1, 3);
    // Serves as background and endless loop count in ANIM, and as the frame's zero offset in ANMF.
    const std::string zeros(6, '\0');
    std::string body = "WEBP" + Chunk("VP8X", LittleEndian(AnimationAndAlpha, 4) + size) + Chunk("ANIM", zeros);
    for (const engine::Picture& frame : frames) {
        const std::vector<uint8_t> still = EncodeWebp(frame);
        // Each still loses its own 12-byte RIFF header. The duration has three bytes; the fourth
        // holds the frame's flags, which stay zero below 2^24 milliseconds.
        body += Chunk("ANMF", zeros + size + LittleEndian(milliseconds, 4) +
                                  std::string(still.begin() + FileHeaderSize, still.end()));
    }
    const std::string file = Chunk("RIFF", body);
    return {file.begin(), file.end()};
}

std::vector<uint8_t> EncodeGif(int width, int height, const std::vector<GifFrameSource>& frames,
                               const std::string& comment) {
    std::vector<uint8_t> bytes;
    const auto append = [](GifFileType* file, const GifByteType* data, int count) {
        auto& target = *static_cast<std::vector<uint8_t>*>(file->UserData);
        target.insert(target.end(), data, data + count);
        return count;
    };
    GifFileType* file = EGifOpen(&bytes, append, nullptr);
    GifColorType colors[] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const ColorMapObject palette{4, 2, false, colors};
    // Must precede the screen descriptor, which writes the file's signature.
    EGifSetGifVersion(file, true);
    EGifPutScreenDesc(file, width, height, 2, 0, &palette);
    if (!comment.empty())
        EGifPutComment(file, comment.c_str());
    for (const GifFrameSource& frame : frames) {
        // GIF delays count hundredths of a second, so 125 ms becomes 12. Colour 0 is the
        // transparent one.
        const GraphicsControlBlock control{frame.Disposal, false, frame.Milliseconds / 10, 0};
        GifByteType extension[4];
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&control, extension)),
                         extension);
        EGifPutImageDesc(file, frame.Left, frame.Top, static_cast<int>(frame.Rows.at(0).size()),
                         static_cast<int>(frame.Rows.size()), false, nullptr);
        // A letter's place in ".rgb" is its palette index. Rows must share the first one's length.
        for (const std::string& row : frame.Rows)
            for (const char letter : row)
                EGifPutPixel(file, static_cast<GifPixelType>(std::string_view(".rgb").find(letter)));
    }
    EGifCloseFile(file, nullptr);
    return bytes;
}

} // namespace velmora::test
