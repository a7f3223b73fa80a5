#pragma once

#include "engine/scene/component.h"
#include "engine/tween/animation_clip.h"
#include "engine/tween/tween.h"

namespace velmora::engine {

/// While enabled, plays the one of two clips that its parameter selects; the parameter starts as false. Authored as
/// {"parameter": "IsOpen", "whenTrue": "clips/open", "whenFalse": "clips/closed"}.
class Animator final : public Component {
public:
    /// Both throw for a name that is not its parameter's.
    bool GetBool(std::string_view name) const;
    /// A new value starts the other clip from its beginning.
    void SetBool(std::string_view name, bool value);

    void Describe(Fields& f) override {
        f.Required("parameter", _parameter).Required("whenTrue", _whenTrue).Required("whenFalse", _whenFalse);
    }

private:
    void OnEnable() override { Restart(); }
    void OnDisable() override { _playback.Kill(); }
    void Restart();

    std::string _parameter;
    AnimationClipPtr _whenTrue, _whenFalse;
    bool _value = false;
    Tween _playback;
};

} // namespace velmora::engine
