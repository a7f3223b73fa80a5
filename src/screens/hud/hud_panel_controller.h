#pragma once

#include "core/global_event_service.h"
#include "screens/hud/hud_panel_view.h"
#include "ui/popups/base_popup_controller.h"

namespace velmora {

class ISettingsService;
class PanelLockManager;

/// A HUD, whose buttons are on screen while the panel lock is free. It holds the lock itself while it is closed.
///
/// The lock is given up while the view is still inactive, so after a close it takes two opens in a row to bring the
/// buttons back.
class HudPanelController : public BasePopUpController<IHudPanelView>, public ILockPanelItem {
public:
    void ItemPopped() final {}

protected:
    HudPanelController(ISettingsService& settingsService, IScreenService& screenService,
                       GlobalEventService& globalEventService, PanelLockManager& panelLockManager);

    /// Called once. Clones the view and connects the buttons that only this HUD has.
    virtual ViewRef CloneView() = 0;
    /// Called by every open, since the load of a gallery drops the subscribers of the lock.
    virtual void RegisterEvents();

    engine::Task<ViewRef> CreatePopupViewAsync(engine::CancellationToken token) override;
    void ShowButtons();

    GlobalEventService& _globalEventService;
    PanelLockManager& _panelLockManager;

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) final;
    engine::Task<> OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) final;
    void OnDispose() final;

    void HideButtons();
    void OnChatConnected();
    void OnChatDisconnected();

    ISettingsService& _settingsService;
    IScreenService& _screenService;
    ViewRef _view;
    bool _isLockFree = false;
};

} // namespace velmora
