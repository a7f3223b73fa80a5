/*
 * Runs the HUD of the gallery editor. The view ties its buttons to click events, and the
 * controller passes five of these on as its own. The buttons make way for other things through the
 * shared panel lock manager: the backpack and the offer at the room's end each add an item to its
 * stack and remove it when they are done.
 */
#include "screens/hud/editor_panel.h"

#include "core/commands/instantiate_actor_command.h"
#include "core/panel_lock.h"
#include "engine/async/wait.h"
#include "purchase/add_space.h"
#include "purchase/add_space_controller.h"
#include "room/camera/gallery_camera_actor.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

VELMORA_COMPONENT(GalleryEditorPanelView);

void GalleryEditorPanelView::Describe(engine::Fields& f) {
    HudPanelView::Describe(f);
    f("_snapshotButton", _snapshotButton)("_inventoryButton", _inventoryButton)("_infoButton", _infoButton);
    f("_newItemsPin", _newItemsPin);
}

// Pairs each button with the view event that its click raises. A new button needs an entry here as
// well as a field in Describe.
std::vector<HudPanelView::ClickRelay> GalleryEditorPanelView::ClickRelays() {
    return {{_backButton, &BackButtonClickedEvent},       {_snapshotButton, &SnapshotButtonClickedEvent},
            {_infoButton, &GuidesButtonClickedEvent},     {_inventoryButton, &InventoryButtonClickedEvent},
            {_sharingButton, &SharingButtonClickedEvent}, {_hideChatButton, &HideButtonClickedEvent}};
}

// The snapshot button is left out, so it takes clicks but is not among the buttons that slide.
std::vector<engine::Ref<ButtonActor>> GalleryEditorPanelView::SlidingButtons() const {
    return {_backButton, _inventoryButton, _sharingButton, _infoButton, _hideChatButton};
}

GalleryEditorPanelController::GalleryEditorPanelController(
    IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService, IScreenService& screenService,
    engine::Ref<IGalleryCameraActor> cameraActor, GlobalEventService& globalEventService,
    PanelLockService& panelLockService, engine::Ref<AddSpace> addSpace)
    : HudPanelController(settingsService, screenService, globalEventService, panelLockService.PanelLockManager()),
      _instantiateActorCommand(instantiateActorCommand), _cameraActor(std::move(cameraActor)) {
    // Subscribed at construction, so the state of the offer is tracked even before the HUD has a
    // view.
    addSpace->Controller().OfferAtEndToggled.Add(this, &GalleryEditorPanelController::OnOfferAtEnd);
}

HudPanelController::ViewRef GalleryEditorPanelController::CloneView() {
    // Kept under its own type too, because the base class's view reference does not offer the pin.
    // The listeners below are added once for each view created here.
    const auto view = _galleryEditorPanelView = _instantiateActorCommand.Execute<IGalleryEditorPanelView>();
    view->BackButtonClickedEvent.Add(this, [this] { GoBackEvent.Raise(); });
    view->SnapshotButtonClickedEvent.Add(this, [this] { SnapshotEvent.Raise(); });
    view->GuidesButtonClickedEvent.Add(this, [this] { GuidesEvent.Raise(); });
    view->InventoryButtonClickedEvent.Add(this, [this] { InventoryEvent.Raise(); });
    view->SharingButtonClickedEvent.Add(this, [this] { SharingEvent.Raise(); });
    return view;
}

engine::Task<HudPanelController::ViewRef>
GalleryEditorPanelController::CreatePopupViewAsync(engine::CancellationToken token) {
    const ViewRef view = co_await HudPanelController::CreatePopupViewAsync(token);
    // The base class may come back without a view, and then there is no pin to set. Otherwise the
    // value stored by SetNewItemsPinActive is applied here, since that call does not touch the
    // view itself.
    if (view)
        _galleryEditorPanelView->SetNewItemPinActive(_unseenPinActive);
    co_return view;
}

void GalleryEditorPanelController::RegisterEvents() {
    HudPanelController::RegisterEvents();
    // The listener is the lock manager, not this controller: the item that comes with the event
    // goes straight onto the stack or off it. Anything that removes these listeners has to name
    // the lock manager.
    _globalEventService.OnGalleryBackpackOpened.AddUnique(&_panelLockManager, &PanelLockManager::AddToStack);
    _globalEventService.OnGalleryBackpackClosed.AddUnique(&_panelLockManager, &PanelLockManager::RemoveFromStack);
}

void GalleryEditorPanelController::OnOfferAtEnd(bool atEnd) {
    _isOfferAtEnd = atEnd;
    // The camera serves as the lock item for the offer. Adding and removing must use the same
    // item, or the HUD's lock would stay on the stack.
    const engine::Ref<ILockPanelItem> camera = _cameraActor.As<ILockPanelItem>();
    if (atEnd)
        _panelLockManager.AddToStack(camera);
    else
        _panelLockManager.RemoveFromStack(camera);
}

engine::Task<> GalleryEditorPanelController::ShowDelayed() {
    co_await engine::Delay(0.25f, DisposeToken());
    // Read after the wait, not before. If the camera reaches the offer after 0.1 seconds and
    // stays, the buttons remain away; if it has left again by 0.2 seconds, they slide in.
    if (!_isOfferAtEnd)
        ShowButtons();
}

} // namespace velmora
