#pragma once

#include "engine/async/task.h"
#include "pictures/sprite_sequence.h"

#include <cstdint>
#include <vector>

namespace velmora {

/// Turns animated pictures into sprites on shared atlases. The decoding is done on a worker; data that is not of the
/// format, or is damaged, fails with engine::PictureError.
class ISpriteDecoder : public virtual engine::Object {
public:
    /// Keeps at most `maxFrames` frames, spread over the animation and at most `maxTextureWidth` pixels wide.
    virtual engine::Task<SpriteSequencePtr> DecodeWebp(std::vector<uint8_t> bytes, float maxTextureWidth,
                                                       int maxAtlasSize, int maxFrames) = 0;
    /// Keeps every `everyNFrames`th frame until it has `maxFrames`.
    virtual engine::Task<SpriteSequencePtr> DecodeGif(std::vector<uint8_t> bytes, int imagesPerAtlas, int maxAtlasSize,
                                                      int everyNFrames, int maxFrames) = 0;
};

class SpriteDecoder final : public ISpriteDecoder {
public:
    engine::Task<SpriteSequencePtr> DecodeWebp(std::vector<uint8_t> bytes, float maxTextureWidth, int maxAtlasSize,
                                               int maxFrames) override;
    engine::Task<SpriteSequencePtr> DecodeGif(std::vector<uint8_t> bytes, int imagesPerAtlas, int maxAtlasSize,
                                              int everyNFrames, int maxFrames) override;
};

} // namespace velmora
