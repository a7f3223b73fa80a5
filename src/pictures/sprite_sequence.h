#pragma once

#include "engine/render/sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct SpriteFrame {
    engine::SpritePtr Sprite;
    /// The milliseconds of all frames up to and including this one.
    int Timestamp = 0;
};

struct SpriteSequence;
using SpriteSequencePtr = std::shared_ptr<SpriteSequence>;

/// A picture as timed frames; a still picture has one. Whoever destroys its textures ends it for every holder.
struct SpriteSequence {
    std::vector<SpriteFrame> Frames;
    /// Where it came from, if that was the cache.
    std::string URL;

    static SpriteSequencePtr FromSprite(engine::SpritePtr sprite);

    /// Null when there is no frame.
    engine::SpritePtr FirstSprite() const { return Frames.empty() ? nullptr : Frames.front().Sprite; }
    void DestroyTextures();
};

} // namespace velmora
