/*
 * Shows the backpack button as a popup and carries its events from the actor through the view to
 * the controller, which raises them again under names of its own. Cancel clicks are listened to
 * from opening until closing starts; drops and readiness from the end of the slide-in until the
 * popup is closed. The active flag and the touch rule are held by the controller and handed to the
 * actor at each open.
 */
#include "screens/hud/backpack_drop_panel.h"

#include "core/settings/settings_service.h"
#include "engine/canvas/button.h"
#include "room/camera/gallery_camera_controller.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

VELMORA_COMPONENT(GalleryBackpackPanelView);

// The fields named after trash hold what the interface calls the backpack's container and button.
void GalleryBackpackPanelView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_trashContainer", _trashContainer)("_buttonsContainer", _buttonsContainer);
    f("_backpackActor", _backpackActor)("_trashButtonActor", _trashButtonActor);
}

ButtonActor& GalleryBackpackPanelView::BackpackButtonActor() const {
    return *_trashButtonActor;
}

void GalleryBackpackPanelView::OnEnable() {
    // The click comes from a Button component on the same object as the drop actor, so that object
    // must have one. A plain click means cancel, while a lifted drag arrives through the actor's
    // drop event.
    _backpackActor->Owner().RequireComponent<engine::Button>().ClickEvent.Add(this, [this] { CancelEvent.Raise(); });
    _backpackActor->ObjectLeaveInBackpackEvent.Add(this, [this] { ObjectLeaveInBackpackEvent.Raise(); });
    _backpackActor->RemovingReadinessEvent.Add(
        this, [this](bool isReady, engine::Vector3 position) { RemovingReadinessEvent.Raise(isReady, position); });
}

void GalleryBackpackPanelView::OnDisable() {
    _backpackActor->Owner().RequireComponent<engine::Button>().ClickEvent.RemoveAll(this);
    _backpackActor->ObjectLeaveInBackpackEvent.RemoveAll(this);
    _backpackActor->RemovingReadinessEvent.RemoveAll(this);
}

GalleryBackpackPanelController::GalleryBackpackPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                                               ISettingsService& settingsService,
                                                               IScreenService& screenService,
                                                               IGalleryCameraController& cameraController)
    : PooledPopUpController(instantiateActorCommand), _settingsService(settingsService), _screenService(screenService),
      _galleryCameraController(cameraController) {}

engine::Task<> GalleryBackpackPanelController::OnOpeningAsync(ViewRef view, None data,
                                                              engine::CancellationToken token) {
    // Attached before the slide-in, so a click during the animation already cancels.
    view->CancelEvent.AddUnique(this, &GalleryBackpackPanelController::OnCancel);
    return PooledPopUpController::OnOpeningAsync(view, data, token);
}

engine::Task<> GalleryBackpackPanelController::OnOpenedAsync(ViewRef view, None data, engine::CancellationToken token) {
    // Copied at each open, so a flag or rule changed on the controller while the popup is open
    // does not reach the actor until the next one.
    view->BackpackActor().SetIsBackpackActive(_isBackpackActive);
    view->BackpackActor().SetTakesTouches(_takesTouches);
    // Only now: a button does not move while its view is inactive.
    co_await view->BackpackButtonActor().Hide(0, _screenService, token);
    // With the flag off, the button stays where the zero-length hide above has put it.
    if (_isBackpackActive)
        co_await view->BackpackButtonActor().Show(_settingsService.CommonAnimation().PanelDuration, _screenService,
                                                  token);
    // If the open is cancelled during the animation, the drop listeners are not attached and the
    // base class's step is skipped.
    if (token.IsCanceled())
        co_return;
    view->ObjectLeaveInBackpackEvent.AddUnique(this, &GalleryBackpackPanelController::OnObjectLeaveInBackpack);
    view->RemovingReadinessEvent.AddUnique(this, &GalleryBackpackPanelController::OnRemovingReadiness);
    co_await PooledPopUpController::OnOpenedAsync(view, data, token);
}

engine::Task<> GalleryBackpackPanelController::OnClosingAsync(ViewRef view, None data,
                                                              engine::CancellationToken token) {
    // Taken off before the slide-out, so a click on the departing button no longer cancels. Drops
    // and readiness stay connected until OnClosedAsync, so a finger that leaves during the slide
    // is still reported.
    view->CancelEvent.RemoveAll(this);
    // The flag is read afresh: if it was turned off while the popup was open, there is no
    // slide-out.
    if (_isBackpackActive)
        co_await view->BackpackButtonActor().Hide(_settingsService.CommonAnimation().PanelDuration, _screenService,
                                                  token);
    co_await PooledPopUpController::OnClosingAsync(view, data, token);
}

engine::Task<> GalleryBackpackPanelController::OnClosedAsync(None data, engine::CancellationToken token) {
    _view->ObjectLeaveInBackpackEvent.RemoveAll(this);
    _view->RemovingReadinessEvent.RemoveAll(this);
    // Drops the caller's rule, so that the view does not hold on to the function, and whatever it
    // captured, after the close.
    _view->BackpackActor().SetTakesTouches(nullptr);
    return PooledPopUpController::OnClosedAsync(data, token);
}

// The actor sends a zero point when a finger leaves, so the world point means something only while
// isReady is true.
void GalleryBackpackPanelController::OnRemovingReadiness(bool isReady, engine::Vector3 screenPoint) {
    EditingObjectOverBackpackButtonEvent.Raise(
        isReady, _galleryCameraController.ScreenToWorldPoint(engine::Vector2(screenPoint)));
}

} // namespace velmora
