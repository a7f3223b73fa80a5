/*
 * Plays a clip as a tween whose motion samples the clip on the player's object.
 */
#include "engine/tween/animation.h"

namespace velmora::engine {

VELMORA_COMPONENT(Animation);

void Animation::Play() {
    // Replacing the handle alone would leave the old tween running, because the tweener holds it
    // too.
    Stop();
    _playback = PlayClip(*this, _clip);
}

void Animation::Play(AnimationClipPtr clip) {
    _clip = std::move(clip);
    Play();
}

void Animation::OnEnable() {
    if (_playsOnEnable)
        Play();
}

Tween PlayClip(Component& player, AnimationClipPtr clip) {
    if (!clip || !player.IsActiveAndEnabled())
        return {};
    TweenMotion pose = [&player, clip](float progress) { clip->Sample(player.Transform(), progress * clip->Length()); };
    pose(0);
    // Linear replaces the default ease, since the keys bring their own and a second one would
    // distort their timing.
    return StartTween(player, clip->Length(), [pose] { return pose; })
        .SetEase(Ease::Linear)
        .SetLoops(clip->IsLooping() ? Tween::Endless : 1);
}

} // namespace velmora::engine
