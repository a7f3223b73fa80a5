/*
 * Declares a closable guide whose caller supplies all its texts at opening and learns by event how
 * it was dismissed. The view reports its got-it button to the controller, and the controller tells
 * its own listeners through CloseEvent or GotItEvent. Both ways out end in RaiseAndClose.
 */
#pragma once

#include "core/settings/tooltip_data.h"
#include "ui/popups/closable_popup_controller.h"

namespace velmora {

namespace engine {
class Text;
}

/// Explains how to turn on the phone's automatic rotation.
class ILockRotationTooltipController : public virtual IPopupControllerOf<LockRotationTooltipData> {
public:
    /// Raised just before a close button, or the got-it button, closes it.
    engine::Event<> CloseEvent, GotItEvent;
};

class ILockRotationTooltipView : public virtual IPopUpView {
public:
    // Separate from the controller's event of the same name: this one goes from the view to the
    // controller, which then raises its own for outside listeners.
    engine::Event<> GotItEvent;

    virtual void SetData(const LockRotationTooltipData& data) = 0;
};

class LockRotationTooltipView final : public PopupView, public ILockRotationTooltipView {
public:
    void SetData(const LockRotationTooltipData& data) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _title, _description, _iconTitle, _iconSwitcherTitle, _stepByStepTitle, _gotItTitle;
    engine::Ref<engine::Button> _gotItButton;
};

class LockRotationTooltipController final
    : public ClosablePopUpController<ILockRotationTooltipView, LockRotationTooltipData>,
      public ILockRotationTooltipController {
public:
    explicit LockRotationTooltipController(IInstantiateActorCommand& instantiateActorCommand);

private:
    engine::Task<> OnOpeningAsync(ViewRef view, LockRotationTooltipData data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, LockRotationTooltipData data, engine::CancellationToken token) override;
    // Overridden so that CloseEvent is raised before the popup closes.
    void OnCloseClick() override { RaiseAndClose(CloseEvent); }
    void OnGotIt() { RaiseAndClose(GotItEvent); }
    void RaiseAndClose(const engine::Event<>& event);
};

} // namespace velmora
