#pragma once

#include "engine/tween/tween.h"
#include "ui/layout/ui_actor.h"

namespace velmora {

/// The dark backdrop behind a popup. It takes touches even while it is transparent. The last call wins.
class IFaderActor : public virtual IUIActor {
public:
    /// Each ends when its fade does, or is replaced.
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
    virtual float DurationInSeconds() const = 0;
    virtual void SetDurationInSeconds(float seconds) = 0;
    virtual float FadeAlpha() const = 0;
    virtual void SetFadeAlpha(float alpha) = 0;
};

class FaderActor final : public BaseUIActor, public IFaderActor {
public:
    engine::Task<> Show() override;
    engine::Task<> Hide() override { return FadeTo(0); }
    float DurationInSeconds() const override { return _durationInSeconds; }
    void SetDurationInSeconds(float seconds) override { _durationInSeconds = seconds; }
    float FadeAlpha() const override { return _fadeAlpha; }
    void SetFadeAlpha(float alpha) override { _fadeAlpha = engine::Clamp01(alpha); }

    void Describe(engine::Fields& f) override { f("_durationInSeconds", _durationInSeconds)("_fadeAlpha", _fadeAlpha); }

private:
    void OnCreate() override;
    engine::Task<> FadeTo(float alpha);

    float _durationInSeconds = 0.3f;
    float _fadeAlpha = 0;
    engine::Tween _fadeTweener;
};

} // namespace velmora
