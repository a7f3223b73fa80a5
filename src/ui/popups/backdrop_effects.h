#pragma once

#include "ui/popups/popup_lifecycle_action.h"

namespace velmora {

class IBlurActor;
class IFaderActor;
class IInstantiateActorCommand;

/// Keeps a clone of the bound `Backdrop` behind everything else in the view.
template <class Backdrop>
class BackdropEffect : public BasePopULifecycleAction {
public:
    int Id() const override { return 1; }
    void OnDispose() override;

protected:
    BackdropEffect(IInstantiateActorCommand& instantiateActorCommand, float durationS)
        : _durationS(durationS), _instantiateActorCommand(instantiateActorCommand) {}

    Backdrop& PlaceBehind(IPopUpView& view);

    float _durationS;
    engine::Ref<Backdrop> _fader;

private:
    IInstantiateActorCommand& _instantiateActorCommand;
};

/// Darkens and blocks what lies behind the popup. Opening and closing do not wait for the fade.
class FadeEffect final : public BackdropEffect<IFaderActor> {
public:
    explicit FadeEffect(IInstantiateActorCommand& command, float durationS = 0.3f)
        : BackdropEffect(command, durationS) {}

    engine::Task<> OnOpeningAsync(View view, engine::CancellationToken) override;
    engine::Task<> OnActivatedAsync(bool, View, engine::CancellationToken) override;
    engine::Task<> OnDeactivatingAsync(bool, View, engine::CancellationToken) override;
};

/// Blurs what lies behind the popup. Opening and closing wait for the fade.
class BlurEffect final : public BackdropEffect<IBlurActor> {
public:
    BlurEffect(IInstantiateActorCommand& command, float durationS) : BackdropEffect(command, durationS) {}

    engine::Task<> OnOpeningAsync(View view, engine::CancellationToken) override;
    engine::Task<> OnActivatedAsync(bool, View, engine::CancellationToken) override;
    engine::Task<> OnDeactivatingAsync(bool, View, engine::CancellationToken) override;
};

} // namespace velmora
