#pragma once

#include "engine/base/event.h"
#include "ui/layout/ui_actor.h"
#include "ui/widgets/ui_tools.h"

namespace velmora {

namespace engine {
class Button;
}

class IButtonActor : public virtual IUIActor {
public:
    engine::Event<> ClickEvent;

    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    /// Changes when a `Show` or a `Hide` gets to its end.
    virtual bool Showed() const = 0;
    virtual void SetShowed(bool showed) = 0;
    /// Each stops the other, and does nothing to an inactive button. A duration of zero jumps to the end. Cancelling
    /// stops the button where it stands, and the task still succeeds.
    virtual engine::Task<> Show(float duration, const IScreenService& screenService,
                                engine::CancellationToken token) = 0;
    virtual engine::Task<> Hide(float duration, const IScreenService& screenService,
                                engine::CancellationToken token) = 0;
};

/// The `Button` of its object, with the animations that a derived class gives it for coming and going. An override of
/// `OnCreate` or `OnDestroy` calls the one here first.
class ButtonActor : public BaseUIActor, public IButtonActor {
public:
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    bool Showed() const override { return _showed; }
    void SetShowed(bool showed) override { _showed = showed; }
    engine::Task<> Show(float duration, const IScreenService& screenService, engine::CancellationToken token) override;
    engine::Task<> Hide(float duration, const IScreenService& screenService, engine::CancellationToken token) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { _isDestroyed = true; }

    /// Runs before every `Show` and `Hide`, since the safe area may have changed.
    virtual void CalculateHidden(const IScreenService&) {}
    /// Each builds a sequence that is not playing yet.
    virtual engine::Sequence ShowSequence(float /*duration*/, const IScreenService&);
    virtual engine::Sequence HideSequence(float /*duration*/, const IScreenService&);

private:
    engine::Button& Button() const;
    engine::Task<> PlayTo(bool showed, float duration, const IScreenService& screenService,
                          engine::CancellationToken token);

    UITools::SequenceSlot _hideAnimationSequence, _showAnimationSequence;
    bool _isDestroyed = false;
    bool _showed = false;
};

} // namespace velmora
