// Pictures as the network and the data folder bring them: the still decoders, every frame of a WebP and of a GIF, and
// the sprite decoder with the settings of the sprite cache. Bad data may only ever fail with PictureError.

#include "engine/image/codecs.h"
#include "engine/image/gif_reader.h"
#include "engine/image/webp_reader.h"
#include "pictures/sprite_decoder.h"
#include "support/fuzz_runtime.h"

#include <functional>

namespace velmora {
namespace {

using engine::Picture;

/// So that a file of thousands of frames stays quick; the decoders treat every frame alike.
constexpr int MostFrames = 64;

void CheckPicture(const Picture& picture) {
    fuzz::Check(!picture.Empty(), "a decoded picture is empty");
    fuzz::Check(picture.Width() <= Picture::MaxSide && picture.Height() <= Picture::MaxSide,
                "a decoded picture is beyond the bounds");
    fuzz::Check(picture.ByteCount() == size_t(picture.Width()) * size_t(picture.Height()) * 4,
                "a decoded picture has the wrong number of pixels");
}

void Decode(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const engine::PictureError&) {
    }
}

void ReadWebp(std::span<const uint8_t> bytes) {
    const engine::WebpReader reader(bytes);
    const engine::Vector2Int canvas = reader.CanvasSize();
    fuzz::Check(canvas.x >= 1 && canvas.y >= 1, "a WebP canvas is empty");
    fuzz::Check(std::ssize(reader.FrameDurations()) == reader.FrameCount(), "WebP frames and durations differ");
    for (int frame = 0; frame < std::min(reader.FrameCount(), MostFrames); ++frame)
        Decode([&] { CheckPicture(reader.DecodeFrame(frame, {std::min(canvas.x, 64), std::min(canvas.y, 64)})); });
}

void ReadGif(std::span<const uint8_t> bytes) {
    engine::GifReader reader(bytes);
    for (int block = 0; block < MostFrames && reader.Next(); ++block)
        if (!reader.Canvas().Empty())
            CheckPicture(reader.Canvas());
}

template <class Decoding>
void AwaitSprites(Decoding decoding) {
    auto task = decoding();
    fuzz::StepUntil([&] { return task.IsFinished(); }, "the sprite decoder");
    try {
        const SpriteSequencePtr sequence = task.Result();
        fuzz::Check(sequence && !sequence->Frames.empty(), "the sprite decoder gave no frame");
    } catch (const engine::PictureError&) {
    }
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    velmora::fuzz::StartEngine();
    const std::span<const uint8_t> bytes(data, size);
    const std::vector<uint8_t> copy(bytes.begin(), bytes.end());

    Decode([&] { CheckPicture(engine::DecodePicture(bytes)); });
    Decode([&] { CheckPicture(engine::DecodePng(bytes)); });
    Decode([&] { CheckPicture(engine::DecodeJpeg(bytes)); });
    Decode([&] { ReadWebp(bytes); });
    Decode([&] { ReadGif(bytes); });

    // The values of the sprite cache.
    static SpriteDecoder& decoder = *new SpriteDecoder;
    AwaitSprites([&] { return decoder.DecodeWebp(copy, 1000, 2048, 1); });
    AwaitSprites([&] { return decoder.DecodeGif(copy, 8, 2048, 2, 1); });
    return 0;
}
