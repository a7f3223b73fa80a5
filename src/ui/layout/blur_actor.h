#pragma once

#include "engine/tween/tween.h"
#include "ui/layout/ui_actor.h"

namespace velmora {

/// The blurred backdrop behind a popup. It takes no touches, and stays until each `Show` has had its `Hide`.
class IBlurActor : public virtual IUIActor {
public:
    /// Each ends with the fade that is running.
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
    virtual float DurationS() const = 0;
    virtual void SetDurationS(float seconds) = 0;
};

class BlurActor final : public BaseUIActor, public IBlurActor {
public:
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    float DurationS() const override { return _durationS; }
    void SetDurationS(float seconds) override { _durationS = seconds; }

    void Describe(engine::Fields& f) override { f("_durationS", _durationS)("_fadeAlpha", _fadeAlpha); }

private:
    void OnCreate() override;
    void FadeTo(float alpha);

    float _durationS = 0.3f;
    float _fadeAlpha = 0;
    int _counter = 0;
    engine::Tween _fadeTweener;
};

} // namespace velmora
