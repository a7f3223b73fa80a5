#pragma once

#include "engine/base/ref.h"
#include "pictures/sprite_sequence.h"

namespace velmora::engine {
class Component;
class Image;
class SpriteRenderer;
} // namespace velmora::engine

/// Loops sprite sequences on images and sprite renderers, in game time.
namespace velmora::SpriteAnimator {

/// Shows the first frame inside the call, and goes on until it is stopped or the target is destroyed. A sequence of one
/// frame is only shown. An earlier loop on the same target keeps running: stop it first. Without a sequence or a target
/// nothing happens.
void Play(SpriteSequencePtr sequence, const engine::Ref<engine::Image>& image);
void Play(SpriteSequencePtr sequence, const engine::Ref<engine::SpriteRenderer>& spriteRenderer);

/// Ends the loop that was last started on the target, if there is one.
void Stop(const engine::Ref<engine::Component>& target);

} // namespace velmora::SpriteAnimator
