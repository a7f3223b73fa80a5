/*
 * Reads WebP frames through libwebp's demuxer and decodes them one at a time into bottom-up
 * pictures. The constructor parses the container and checks canvas size and frame count, so the
 * other methods can rely on a valid demuxer. Frame wraps the library's iterator and releases it on
 * scope exit, also when an exception is thrown.
 */
#include "engine/image/webp_reader.h"

#include <webp/decode.h>
#include <webp/demux.h>

namespace velmora::engine {
namespace {

/// The demuxer searches for each frame from the first, so walking them takes quadratic time.
constexpr int MaxFrames = 10000;

// WebPData only points at the bytes and the demuxer keeps using them, which is why they must
// outlive the reader.
WebPDemuxer* Demux(std::span<const uint8_t> bytes) {
    const WebPData data{bytes.data(), bytes.size()};
    return WebPDemux(&data);
}

// The base is zeroed first, so releasing the iterator is harmless even when no frame was fetched.
struct Frame : WebPIterator {
    // The demuxer counts from 1 and takes 0 for the last frame.
    Frame(const WebPDemuxer& demuxer, int index) : WebPIterator{} {
        // Without the sign test, index -1 would become 0 and fetch the last frame.
        Found = index >= 0 && WebPDemuxGetFrame(&demuxer, index + 1, this);
    }
    Frame(const Frame&) = delete;
    ~Frame() { WebPDemuxReleaseIterator(this); }

    bool Found;
};

} // namespace

WebpReader::WebpReader(std::span<const uint8_t> bytes) : _demuxer(Demux(bytes), WebPDemuxDelete) {
    if (!_demuxer)
        throw PictureError("WebP: the data is damaged or of another format");
    Picture::CheckSize(CanvasSize().x, CanvasSize().y);
    if (FrameCount() > MaxFrames)
        throw PictureError("WebP: there are too many frames");
}

Vector2Int WebpReader::CanvasSize() const {
    return {WebPDemuxGetI(_demuxer.get(), WEBP_FF_CANVAS_WIDTH), WebPDemuxGetI(_demuxer.get(), WEBP_FF_CANVAS_HEIGHT)};
}

int WebpReader::FrameCount() const {
    return static_cast<int>(WebPDemuxGetI(_demuxer.get(), WEBP_FF_FRAME_COUNT));
}

std::vector<int> WebpReader::FrameDurations(int count) const {
    std::vector<int> durations;
    // One iterator is moved along in place; a count of zero or less gives an empty list.
    for (Frame frame(*_demuxer, 0); frame.Found && std::ssize(durations) < count;
         frame.Found = WebPDemuxNextFrame(&frame))
        durations.push_back(frame.duration);
    return durations;
}

Picture WebpReader::DecodeFrame(int index, Vector2Int size) const {
    const Frame frame(*_demuxer, index);
    WebPDecoderConfig config;
    if (!frame.Found || !WebPInitDecoderConfig(&config))
        throw PictureError("WebP: there is no such frame");

    Picture picture(size.x, size.y);
    // Compared with the frame's own size, which may be smaller than the canvas. The scaled sizes
    // below have no effect while scaling is off.
    config.options.use_scaling = size != Vector2Int(frame.width, frame.height);
    config.options.scaled_width = size.x;
    config.options.scaled_height = size.y;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    // The decoder writes straight into the picture, which keeps ownership, so there is no output
    // buffer to free. The stride is in bytes: 400 for a width of 100.
    config.output.u.RGBA = {picture.Data(), size.x * static_cast<int>(sizeof(Pixel)), picture.ByteCount()};
    if (WebPDecode(frame.fragment.bytes, frame.fragment.size, &config) != VP8_STATUS_OK)
        throw PictureError("WebP: a frame is damaged");
    // WebP delivers the top row first, whereas Picture keeps the bottom row first.
    picture.FlipRows();
    return picture;
}

} // namespace velmora::engine
