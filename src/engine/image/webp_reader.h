#pragma once

#include "engine/image/picture.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct WebPDemuxer;

namespace velmora::engine {

/// The frames of a still or animated WebP, counted from 0. Usable on any thread; throws PictureError for bad data.
class WebpReader {
public:
    /// `bytes` must outlive the reader.
    explicit WebpReader(std::span<const uint8_t> bytes);

    /// At least 1 x 1.
    Vector2Int CanvasSize() const;
    int FrameCount() const;
    /// Of the first `count` frames at most, in milliseconds, 0 for a still picture.
    std::vector<int> FrameDurations(int count = INT_MAX) const;
    /// Decodes the frame's own fragment, not blended with earlier frames, scaled to `size`.
    Picture DecodeFrame(int index, Vector2Int size) const;

private:
    std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> _demuxer;
};

} // namespace velmora::engine
