#pragma once

#include "ui/popups/popup_lifecycle_action.h"

namespace velmora {

/// Grows the content from nothing, and shrinks it away.
class ScaleEffect final : public BasePopULifecycleAction {
public:
    static constexpr float DurationS = 0.4f;

    int Id() const override { return 2; }
    engine::Task<> OnActivatedAsync(bool, View view, engine::CancellationToken token) override;
    engine::Task<> OnDeactivatingAsync(bool, View view, engine::CancellationToken token) override;
};

/// Like `ScaleEffect`, and fades the content too if it has a canvas group.
class SmoothScaleEffect final : public BasePopULifecycleAction {
public:
    explicit SmoothScaleEffect(float durationS = 0.3f) : _durationS(durationS) {}

    int Id() const override { return 2; }
    engine::Task<> OnActivatedAsync(bool, View view, engine::CancellationToken token) override;
    engine::Task<> OnDeactivatingAsync(bool, View view, engine::CancellationToken token) override;

private:
    engine::Task<> PlayTo(float shown, IPopUpView& view, engine::CancellationToken token) const;

    float _durationS;
};

} // namespace velmora
