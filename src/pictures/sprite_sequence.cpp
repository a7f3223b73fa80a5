/*
 * Wraps a sprite as a one-frame sequence, and destroys the textures behind a sequence's frames.
 */
#include "pictures/sprite_sequence.h"

namespace velmora {

SpriteSequencePtr SpriteSequence::FromSprite(engine::SpritePtr sprite) {
    auto sequence = std::make_shared<SpriteSequence>();
    sequence->Frames.push_back({std::move(sprite), 0});
    return sequence;
}

void SpriteSequence::DestroyTextures() {
    // Frames of one atlas share a texture, which gets Destroy once for each.
    for (const SpriteFrame& frame : Frames)
        if (frame.Sprite)
            frame.Sprite->Texture()->Destroy();
}

} // namespace velmora
