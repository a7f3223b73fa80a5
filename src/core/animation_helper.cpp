/*
 * Builds the spinner's timeline from overlapping fill and rotation tweens. The image and transform
 * are held by reference, so both must outlive the sequence.
 */
#include "core/animation_helper.h"

#include "engine/canvas/image.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"

namespace velmora::AnimationHelper {

engine::Sequence RotateSpinnerSequence(float durationArc, engine::Image& image, engine::Transform& transform) {
    constexpr engine::Ease Linear = engine::Ease::Linear;
    const float half = durationArc * 0.5f;
    const auto fill = [&](float amount) { return engine::TweenFillAmount(image, amount, durationArc).SetEase(Linear); };
    const auto turn = [&](float degrees) { return engine::TweenLocalRotation(transform, {0, 0, degrees}, half); };
    const auto resetRotation = [&transform] { transform.SetLocalEulerAngles({0, 0, 0}); };

    resetRotation();
    engine::Sequence sequence = engine::Sequence::Create();
    // With an arc of 1 second, the fills start at 0 and 1 and the half-second turns at 0, 0.5, 1
    // and 1.5, so one loop lasts 2 seconds.
    sequence.Insert(0, fill(0.75f)).Insert(durationArc, fill(0.25f));
    sequence.Insert(0, turn(180).SetEase(Linear)).Insert(half, turn(360));
    sequence.Insert(durationArc, turn(180).SetEase(Linear)).Insert(half * 3, turn(360).SetEase(Linear));
    sequence.SetEase(Linear).OnStepComplete(resetRotation);
    return sequence;
}

} // namespace velmora::AnimationHelper
