/*
 * Keeps one named bool and plays the clip that belongs to its value, from the start on each change
 * or enabling.
 */
#include "engine/tween/animator.h"

#include "engine/tween/animation.h"

namespace velmora::engine {

VELMORA_COMPONENT(Animator);

bool Animator::GetBool(std::string_view name) const {
    if (name != _parameter)
        throw InvalidOperation("The animator has no parameter \"" + std::string(name) + "\".");
    return _value;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Setting the same value again leaves the running clip alone.
    if (GetBool(name) == value)
        return;
    // The value is kept even while disabled, when PlayClip starts nothing; enabling then plays the
    // matching clip.
    _value = value;
    Restart();
}

void Animator::Restart() {
    _playback.Kill();
    _playback = PlayClip(*this, _value ? _whenTrue : _whenFalse);
}

} // namespace velmora::engine
