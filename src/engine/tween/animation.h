#pragma once

#include "engine/scene/component.h"
#include "engine/tween/animation_clip.h"
#include "engine/tween/tween.h"

namespace velmora::engine {

/// Plays one clip at a time on its object, in game time. Disabling it stops the clip. However a clip ends, its last
/// pose stays. Authored as {"clip": "clips/flash", "playOnEnable": false}.
class Animation final : public Component {
public:
    const AnimationClipPtr& Clip() const { return _clip; }
    bool IsPlaying() const { return _playback.IsPlaying(); }

    /// Starts the clip from its beginning and takes its first pose at once. Does nothing while disabled.
    void Play();
    /// Makes `clip` its clip, in place of one that may be playing, and plays it.
    void Play(AnimationClipPtr clip);
    void Stop() { _playback.Kill(); }

    void Describe(Fields& f) override { f("clip", _clip)("playOnEnable", _playsOnEnable); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AnimationClipPtr _clip;
    bool _playsOnEnable = false;
    Tween _playback;
};

/// Plays a clip on a component's object for as long as the component lives; an empty tween unless it is active and
/// enabled and there is a clip.
Tween PlayClip(Component& player, AnimationClipPtr clip);

} // namespace velmora::engine
