#include "pictures/sprite_decoder.h"

#include "engine/async/worker.h"
#include "engine/image/atlas.h"
#include "engine/image/codecs.h"
#include "engine/image/gif_reader.h"
#include "engine/image/webp_reader.h"
#include "engine/log/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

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
    /// One for each area of each atlas, in order.
    std::vector<int> Timestamps;
    std::vector<std::string> LogLines;
};

/// Keeps the running time, and packs the kept frames as soon as they fill an atlas. Given one atlas to make again, it
/// neither decodes nor packs the frames of the others: the frames, their order and the packing are the same, and so is
/// the sheet to the byte.
class FrameCollector {
public:
    /// An atlas holds at least one frame, however large the frames are: the packer scales one down to fit.
    FrameCollector(int framesPerAtlas, int maxAtlasSize, std::optional<int> onlyAtlas)
        : _framesPerAtlas(std::max(1, framesPerAtlas)), _maxAtlasSize(maxAtlasSize), _onlyAtlas(onlyAtlas) {}

    int SeenCount() const { return _seenCount; }
    int FramesPerAtlas() const { return _framesPerAtlas; }
    int KeptCount() const { return static_cast<int>(_frames.Timestamps.size()); }
    /// True once the one atlas asked for is packed.
    bool Done() const { return _onlyAtlas && !_frames.Atlases.empty(); }

    void See(int duration) {
        ++_seenCount;
        _runningTime += std::max(duration, MinFrameTime);
    }
    /// Calls `decode` only for a frame of an atlas that is wanted.
    template <typename Decode>
    void Keep(Decode&& decode) {
        const int atlas = KeptCount() / _framesPerAtlas;
        _frames.Timestamps.push_back(engine::TruncateToInt(_runningTime));
        if (!_onlyAtlas || *_onlyAtlas == atlas)
            _unpacked.push_back(decode());
        if (KeptCount() % _framesPerAtlas == 0)
            Pack();
    }
    void Log(std::string line) { _frames.LogLines.push_back(std::move(line)); }

    /// Ends the log with a summary.
    DecodedFrames Finish(std::string_view format, engine::Vector2Int canvas, std::optional<engine::Vector2Int> frame) {
        Pack();
        if (_onlyAtlas) {
            if (!Done())
                throw engine::PictureError(fmt::format("{}: there is no atlas {}", format, *_onlyAtlas));
            return std::move(_frames);
        }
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
        _frames.Atlases.push_back(engine::PackAtlas(_unpacked, AtlasPadding, _maxAtlasSize));
        _unpacked.clear();
    }

    int _framesPerAtlas, _maxAtlasSize;
    std::optional<int> _onlyAtlas;
    int _seenCount = 0;
    double _runningTime = 0;
    std::vector<engine::Picture> _unpacked;
    DecodedFrames _frames;
};

struct WebpOptions {
    float MaxWidth;
    int MaxAtlasSize, MaxFrames;
};

DecodedFrames ReadWebp(std::span<const uint8_t> bytes, WebpOptions options, std::optional<int> onlyAtlas) {
    const auto [maxWidth, maxAtlasSize, maxFrames] = options;
    const engine::WebpReader reader(bytes);
    const engine::Vector2 canvas = reader.CanvasSize();
    engine::Vector2Int size = reader.CanvasSize();
    if (canvas.x > maxWidth)
        size = {std::max(1, engine::TruncateToInt(maxWidth)),
                std::max(1, engine::TruncateToInt(canvas.y * maxWidth / canvas.x))};
    // The smallest step with count / step <= maxFrames.
    const int step = reader.FrameCount() / (std::clamp(maxFrames, 0, reader.FrameCount()) + 1) + 1;

    FrameCollector collector((maxAtlasSize / size.y) * (maxAtlasSize / size.x), maxAtlasSize, onlyAtlas);
    // The walk costs a search from the first frame for each: the decode of one atlas goes no further than its last.
    int walk = INT_MAX;
    if (onlyAtlas) {
        const int lastKept = std::min(maxFrames, (*onlyAtlas + 1) * collector.FramesPerAtlas()) - 1;
        walk = std::max(lastKept, 0) * step + 1;
    }
    int position = 0;
    for (const int duration : reader.FrameDurations(walk)) {
        if (collector.Done())
            break;
        collector.See(duration);
        if (collector.KeptCount() < maxFrames && position % step == 0)
            collector.Keep([&] { return reader.DecodeFrame(position, size); });
        ++position;
    }
    return collector.Finish("WEBP", reader.CanvasSize(), size);
}

struct GifOptions {
    int ImagesPerAtlas, MaxAtlasSize, EveryNFrames, MaxFrames;
};

DecodedFrames ReadGif(std::span<const uint8_t> bytes, GifOptions options, std::optional<int> onlyAtlas) {
    const auto [imagesPerAtlas, maxAtlasSize, everyNFrames, maxFrames] = options;
    engine::GifReader reader(bytes);
    FrameCollector collector(imagesPerAtlas, maxAtlasSize, onlyAtlas);
    while (collector.KeptCount() < maxFrames && !collector.Done()) {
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
            collector.Keep([&] { return reader.Canvas(); });
    }
    if (collector.KeptCount() == 0)
        throw engine::PictureError("GIF: there is no frame");
    return collector.Finish("GIF", reader.Canvas().Size(), std::nullopt);
}

/// Each atlas's texture keeps the file that it came from, shared with the others, and packs its sheet of it again
/// when the pixels are wanted: to be drawn after they were dropped, read, or restored after a lost surface.
template <typename Read>
SpriteSequencePtr CreateAtlasSequence(DecodedFrames frames, engine::EncodedFilePtr file, Read read,
                                      const std::string& atlasTextureName) {
    auto sequence = std::make_shared<SpriteSequence>();
    auto timestamp = frames.Timestamps.begin();
    for (int index = 0; index < std::ssize(frames.Atlases); ++index) {
        engine::Atlas& atlas = frames.Atlases[index];
        auto decode = [read, index](std::span<const uint8_t> bytes) {
            return std::move(read(bytes, index).Atlases.at(0).Sheet);
        };
        const engine::TexturePtr texture =
            engine::Texture::CreateEncoded(std::move(atlas.Sheet), file, std::move(decode), atlasTextureName);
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
    const auto file = std::make_shared<const engine::EncodedFile>(std::move(bytes));
    const auto read = [options = WebpOptions{maxTextureWidth, maxAtlasSize, maxFrames}](std::span<const uint8_t> bytes,
                                                                                        std::optional<int> onlyAtlas) {
        return ReadWebp(bytes, options, onlyAtlas);
    };
    DecodedFrames frames = co_await engine::RunOnWorker([file, read] { return read(file->Bytes(), std::nullopt); });
    co_return CreateAtlasSequence(std::move(frames), file, read, "Webp_AtlasTexture");
}

engine::Task<SpriteSequencePtr> SpriteDecoder::DecodeGif(std::vector<uint8_t> bytes, int imagesPerAtlas,
                                                         int maxAtlasSize, int everyNFrames, int maxFrames) {
    const auto file = std::make_shared<const engine::EncodedFile>(std::move(bytes));
    const auto read = [options = GifOptions{imagesPerAtlas, maxAtlasSize, everyNFrames, maxFrames}](
                          std::span<const uint8_t> bytes, std::optional<int> onlyAtlas) {
        return ReadGif(bytes, options, onlyAtlas);
    };
    DecodedFrames frames = co_await engine::RunOnWorker([file, read] { return read(file->Bytes(), std::nullopt); });
    co_return CreateAtlasSequence(std::move(frames), file, read, "Gif_AtlasTexture");
}

} // namespace velmora
