/*
 * Drives a HUD whose buttons slide in and out with the panel lock. An open prepares the one reused
 * view, subscribes to the chat and the lock, and then has the lock checked. From there on the
 * events of the lock call ShowButtons and HideButtons. An opened chat is put on the same stack as
 * the HUD itself, and _isLockFree keeps the last report for a chat button that turns up late.
 */
#include "screens/hud/hud_panel_controller.h"

#include "core/game/game_scenes_coordinator.h"
#include "core/panel_lock.h"
#include "core/settings/settings_service.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

HudPanelController::HudPanelController(ISettingsService& settingsService, IScreenService& screenService,
                                       GlobalEventService& globalEventService, PanelLockManager& panelLockManager)
    : _globalEventService(globalEventService), _panelLockManager(panelLockManager), _settingsService(settingsService),
      _screenService(screenService) {
    SetIsViewPooled(true);
}

engine::Task<HudPanelController::ViewRef> HudPanelController::CreatePopupViewAsync(engine::CancellationToken token) {
    // Leaves before the view or a subscription is touched, so this failure changes no state here.
    if (!engine::IsSceneLoaded(Scenes::Gallery)) {
        engine::LogError("Gallery scene is not loaded.");
        co_return nullptr;
    }
    // The clone is kept for later opens. Its click is connected in the same branch, so a reused
    // view does not get the handler twice.
    if (!_view) {
        _view = CloneView();
        _view->HideButtonClickedEvent.Add(&_globalEventService, &GlobalEventService::TriggerOnHideButtonClicked);
    }
    // Has to come before the hide, since a switched-off chat button would miss it.
    _view->ToggleChatIcon(_globalEventService.IsChatConnected());
    _isLockFree = false;
    co_await _view->Hide(0, _screenService, token);
    RegisterEvents();
    // Comes after RegisterEvents, so that a StackEmpty raised from here on finds ShowButtons
    // subscribed.
    _panelLockManager.CheckIfEmpty();
    co_return _view;
}

void HudPanelController::RegisterEvents() {
    _globalEventService.OnChatOpened.AddUnique(&_panelLockManager, &PanelLockManager::AddToStack);
    _globalEventService.OnChatClosed.AddUnique(&_panelLockManager, &PanelLockManager::RemoveFromStack);
    _globalEventService.OnChatConnected.AddUnique(this, &HudPanelController::OnChatConnected);
    _globalEventService.OnChatDisconnected.AddUnique(this, &HudPanelController::OnChatDisconnected);
    _panelLockManager.StackEmpty.AddUnique(this, &HudPanelController::ShowButtons);
    _panelLockManager.OnStackNotEmpty.AddUnique(this, &HudPanelController::HideButtons);
}

engine::Task<> HudPanelController::OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) {
    _panelLockManager.RemoveFromStack(this);
    return BasePopUpController::OnOpeningAsync(view, data, token);
}

engine::Task<> HudPanelController::OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) {
    _panelLockManager.AddToStack(this);
    return BasePopUpController::OnClosingAsync(view, data, token);
}

void HudPanelController::OnDispose() {
    if (_view)
        _view->Destroy();
    BasePopUpController::OnDispose();
}

void HudPanelController::ShowButtons() {
    // Set even without a view, because OnChatConnected relies on it later.
    _isLockFree = true;
    if (_view)
        _view->Show(_settingsService.CommonAnimation().PanelDuration, _screenService, {}).Forget();
}

void HudPanelController::HideButtons() {
    _isLockFree = false;
    if (_view)
        _view->Hide(_settingsService.CommonAnimation().PanelDuration, _screenService, {}).Forget();
}

void HudPanelController::OnChatConnected() {
    // An active button already takes part in the slides, and a repeated report must not restart
    // it.
    if (!_view || _view->ChatButton().IsActive())
        return;
    // The button has missed the slides of the others, so where it was left means nothing.
    _view->ToggleChatIcon(true);
    ButtonActor& button = _view->ChatButton();
    button.Hide(0, _screenService, {}).Forget();
    // With the lock free the button slides in now. With the lock held it stays hidden until the
    // next ShowButtons.
    if (_isLockFree)
        button.Show(_settingsService.CommonAnimation().PanelDuration, _screenService, {}).Forget();
}

void HudPanelController::OnChatDisconnected() {
    if (_view)
        _view->ToggleChatIcon(false);
}

} // namespace velmora
