#include "pictures/sprite_decoder.h"

#include "engine/async/worker.h"
#include "engine/image/atlas.h"
#include "engine/image/codecs.h"
#include "engine/image/gif_reader.h"
#include "engine/image/webp_reader.h"
#include "engine/log/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr int AtlasPadding = 2;
/// In milliseconds: one frame at the module's 60 a second, rounded.
constexpr int MinFrameTime = 17;

/// What a worker makes of a file. Textures and the console are the main thread's.
struct DecodedFrames {
    DecodedFrames() = default;
    /// Being move-only, it is moved out of its task instead of copied.
    DecodedFrames(DecodedFrames&&) = default;

    std::vector<engine::Atlas> Atlases;
    /// Each atlas as a PNG file, which its texture keeps in place of the pixels once they are on the GPU.
    std::vector<std::vector<uint8_t>> EncodedAtlases;
    /// One for each area of each atlas, in order.
    std::vector<int> Timestamps;
    std::vector<std::string> LogLines;
};

/// Keeps the running time, and packs the kept frames as soon as they fill an atlas.
class FrameCollector {
public:
    /// An atlas holds at least one frame, however large the frames are: the packer scales one down to fit.
    FrameCollector(int framesPerAtlas, int maxAtlasSize)
        : _framesPerAtlas(std::max(1, framesPerAtlas)), _maxAtlasSize(maxAtlasSize) {}

    int SeenCount() const { return _seenCount; }
    int KeptCount() const { return static_cast<int>(_frames.Timestamps.size()); }

    void See(int duration) {
        ++_seenCount;
        _runningTime += std::max(duration, MinFrameTime);
    }
    void Keep(engine::Picture frame) {
        _frames.Timestamps.push_back(engine::TruncateToInt(_runningTime));
        _unpacked.push_back(std::move(frame));
        if (std::ssize(_unpacked) >= _framesPerAtlas)
            Pack();
    }
    void Log(std::string line) { _frames.LogLines.push_back(std::move(line)); }

    /// Ends the log with a summary.
    DecodedFrames Finish(std::string_view format, engine::Vector2Int canvas, std::optional<engine::Vector2Int> frame) {
        Pack();
        if (!frame) {
            const engine::PixelRect first = _frames.Atlases.at(0).Areas.at(0);
            frame = {first.Width, first.Height};
        }
        Log(fmt::format("{}: Decoded image (Click for more info)\nFrames count: {} -> {}\n"
                        "Frames size: {} x {} -> {} x {}\nNumber of atlases: {}",
                        format, _seenCount, KeptCount(), canvas.x, canvas.y, frame->x, frame->y,
                        _frames.Atlases.size()));
        return std::move(_frames);
    }

private:
    void Pack() {
        if (_unpacked.empty())
            return;
        const engine::Atlas& atlas =
            _frames.Atlases.emplace_back(engine::PackAtlas(_unpacked, AtlasPadding, _maxAtlasSize));
        _frames.EncodedAtlases.push_back(
            engine::EncodePng(atlas.Sheet, engine::PngFormat::Rgba8, engine::PngEffort::Quick));
        _unpacked.clear();
    }

    int _framesPerAtlas, _maxAtlasSize;
    int _seenCount = 0;
    double _runningTime = 0;
    std::vector<engine::Picture> _unpacked;
    DecodedFrames _frames;
};

DecodedFrames ReadWebp(std::span<const uint8_t> bytes, float maxWidth, int maxAtlasSize, int maxFrames) {
    const engine::WebpReader reader(bytes);
    const engine::Vector2 canvas = reader.CanvasSize();
    engine::Vector2Int size = reader.CanvasSize();
    if (canvas.x > maxWidth)
        size = {std::max(1, engine::TruncateToInt(maxWidth)),
                std::max(1, engine::TruncateToInt(canvas.y * maxWidth / canvas.x))};
    // The smallest step with count / step <= maxFrames.
    const int step = reader.FrameCount() / (std::clamp(maxFrames, 0, reader.FrameCount()) + 1) + 1;

    FrameCollector collector((maxAtlasSize / size.y) * (maxAtlasSize / size.x), maxAtlasSize);
    int position = 0;
    for (const int duration : reader.FrameDurations()) {
        collector.See(duration);
        if (collector.KeptCount() < maxFrames && position % step == 0)
            collector.Keep(reader.DecodeFrame(position, size));
        ++position;
    }
    return collector.Finish("WEBP", reader.CanvasSize(), size);
}

DecodedFrames ReadGif(std::span<const uint8_t> bytes, int imagesPerAtlas, int maxAtlasSize, int everyNFrames,
                      int maxFrames) {
    engine::GifReader reader(bytes);
    FrameCollector collector(imagesPerAtlas, maxAtlasSize);
    while (collector.KeptCount() < maxFrames) {
        std::optional<engine::GifReader::Block> block = reader.Next();
        if (!block)
            break;
        if (auto* comment = std::get_if<engine::GifComment>(&*block)) {
            collector.Log(std::move(comment->Text));
            continue;
        }
        const bool wanted = collector.SeenCount() % std::max(1, everyNFrames) == 0;
        collector.See(std::get<engine::GifFrame>(*block).DelayMilliseconds);
        if (wanted)
            collector.Keep(reader.Canvas());
    }
    if (collector.KeptCount() == 0)
        throw engine::PictureError("GIF: there is no frame");
    return collector.Finish("GIF", reader.Canvas().Size(), std::nullopt);
}

SpriteSequencePtr CreateAtlasSequence(DecodedFrames frames, const std::string& atlasTextureName) {
    auto sequence = std::make_shared<SpriteSequence>();
    auto timestamp = frames.Timestamps.begin();
    for (size_t index = 0; index < frames.Atlases.size(); ++index) {
        engine::Atlas& atlas = frames.Atlases[index];
        const engine::TexturePtr texture = engine::Texture::CreateEncoded(
            std::move(atlas.Sheet), std::move(frames.EncodedAtlases[index]), atlasTextureName);
        for (const engine::PixelRect& area : atlas.Areas) {
            const auto rect = engine::Rect::FromCorners({area.X, area.Y}, {area.X + area.Width, area.Y + area.Height});
            sequence->Frames.push_back({engine::Sprite::Create(texture, rect), *timestamp++});
        }
    }
    for (const std::string& line : frames.LogLines)
        engine::LogInfo("{}", line);
    return sequence;
}

} // namespace

engine::Task<SpriteSequencePtr> SpriteDecoder::DecodeWebp(std::vector<uint8_t> bytes, float maxTextureWidth,
                                                          int maxAtlasSize, int maxFrames) {
    auto read = [=, bytes = std::move(bytes)] { return ReadWebp(bytes, maxTextureWidth, maxAtlasSize, maxFrames); };
    co_return CreateAtlasSequence(co_await engine::RunOnWorker(std::move(read)), "Webp_AtlasTexture");
}

engine::Task<SpriteSequencePtr> SpriteDecoder::DecodeGif(std::vector<uint8_t> bytes, int imagesPerAtlas,
                                                         int maxAtlasSize, int everyNFrames, int maxFrames) {
    auto read = [=, bytes = std::move(bytes)] {
        return ReadGif(bytes, imagesPerAtlas, maxAtlasSize, everyNFrames, maxFrames);
    };
    co_return CreateAtlasSequence(co_await engine::RunOnWorker(std::move(read)), "Gif_AtlasTexture");
}

} // namespace velmora
