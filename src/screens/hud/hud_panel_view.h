#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/click_relay.h"

#include <vector>

namespace velmora {

class ButtonActor;
class IScreenService;

/// What the HUDs of both modes have in common: buttons that slide in and out, one of them for the chat.
class IHudPanelView : public virtual IPopUpView {
public:
    engine::Event<> BackButtonClickedEvent, SharingButtonClickedEvent, HideButtonClickedEvent;

    // These two move nothing while the view is inactive.
    virtual engine::Task<> Show(float duration, IScreenService& screenService, engine::CancellationToken token) = 0;
    virtual engine::Task<> Hide(float duration, IScreenService& screenService, engine::CancellationToken token) = 0;
    /// While it is switched off, the chat button misses the slides.
    virtual void ToggleChatIcon(bool toggle) = 0;
    virtual ButtonActor& ChatButton() const = 0;
};

class HudPanelView : public PopupView, public virtual IHudPanelView {
public:
    engine::Task<> Show(float duration, IScreenService& screenService, engine::CancellationToken token) final;
    engine::Task<> Hide(float duration, IScreenService& screenService, engine::CancellationToken token) final;
    void ToggleChatIcon(bool toggle) final;
    ButtonActor& ChatButton() const final;

    void Describe(engine::Fields& f) override;

protected:
    using ClickRelay = velmora::ClickRelay<ButtonActor>;

    virtual std::vector<ClickRelay> ClickRelays() = 0;
    virtual std::vector<engine::Ref<ButtonActor>> SlidingButtons() const = 0;

    engine::Ref<ButtonActor> _backButton, _sharingButton, _hideChatButton;

private:
    void OnEnable() final;
    void OnDisable() final;
};

} // namespace velmora
