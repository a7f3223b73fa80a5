#pragma once

#include "ui/popups/popup_lifecycle_action.h"

namespace velmora {

class IScreenService;

/// Slides the content, which covers the safe area when shown, in from beyond a side of the screen and out again.
class SlideEffect : public BasePopULifecycleAction {
public:
    int Id() const override { return 2; }
    engine::Task<> OnActivatedAsync(bool, View view, engine::CancellationToken token) override;
    engine::Task<> OnDeactivatingAsync(bool, View view, engine::CancellationToken token) override;

protected:
    SlideEffect(float durationS, float hiddenAnchorX) : _durationS(durationS), _hiddenAnchorX(hiddenAnchorX) {}

private:
    engine::Task<> Slide(IPopUpView& view, float fromX, float toX, engine::CancellationToken token) const;

    float _durationS;
    /// The left anchor while hidden.
    float _hiddenAnchorX;
};

/// Enters from the right.
class ToLeftEffect final : public SlideEffect {
public:
    ToLeftEffect(float durationS, const IScreenService& screenService);
};

/// Enters from the left.
class ToRightEffect final : public SlideEffect {
public:
    ToRightEffect(float durationS, const IScreenService& screenService);
};

} // namespace velmora
