#pragma once

#include "engine/tween/sequence.h"

namespace velmora::engine {
class Image;
class Transform;
} // namespace velmora::engine

namespace velmora::AnimationHelper {

/// A spinner's loop, not yet playing: in one turn of `durationArc` seconds the radially filled `image` grows to three
/// quarters, and in a second one it shrinks to a quarter.
///
///     _spin = AnimationHelper::RotateSpinnerSequence(1, *_ring, _ring->Transform());
///     _spin.SetLoops(engine::Tween::Endless).Play();
engine::Sequence RotateSpinnerSequence(float durationArc, engine::Image& image, engine::Transform& transform);

} // namespace velmora::AnimationHelper
