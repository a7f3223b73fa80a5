#include "screens/hud/editor_panel.h"

#include "backend/record_data.h"
#include "backend/rest_service.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/panel_lock.h"
#include "engine/async/wait.h"
#include "model/gallery_backend_repository.h"
#include "room/camera/gallery_camera_actor.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

VELMORA_COMPONENT(GalleryEditorPanelView);

void GalleryEditorPanelView::Describe(engine::Fields& f) {
    HudPanelView::Describe(f);
    f("_snapshotButton", _snapshotButton)("_inventoryButton", _inventoryButton)("_infoButton", _infoButton);
    f("_newItemsPin", _newItemsPin);
}

std::vector<HudPanelView::ClickRelay> GalleryEditorPanelView::ClickRelays() {
    return {{_backButton, &BackButtonClickedEvent},       {_snapshotButton, &SnapshotButtonClickedEvent},
            {_infoButton, &GuidesButtonClickedEvent},     {_inventoryButton, &InventoryButtonClickedEvent},
            {_sharingButton, &SharingButtonClickedEvent}, {_hideChatButton, &HideButtonClickedEvent}};
}

std::vector<engine::Ref<ButtonActor>> GalleryEditorPanelView::SlidingButtons() const {
    return {_backButton, _inventoryButton, _sharingButton, _infoButton, _hideChatButton};
}

GalleryEditorPanelController::GalleryEditorPanelController(
    IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService, IScreenService& screenService,
    engine::Ref<IGalleryCameraActor> cameraActor, GalleryInstancesData& galleryInstancesData,
    GlobalEventService& globalEventService, PanelLockService& panelLockService, IGalleryBackendRepository& repository,
    IRestService& restService)
    : HudPanelController(settingsService, screenService, globalEventService, panelLockService.PanelLockManager()),
      _instantiateActorCommand(instantiateActorCommand), _cameraActor(std::move(cameraActor)),
      _galleryInstancesData(galleryInstancesData), _repository(repository) {
    repository.GalleryStartLoadEvent.Add(this, &GalleryEditorPanelController::StopRoomEndRelay);
    restService.AccountChangedEvent.Add(this, &GalleryEditorPanelController::OnAccountChanged);
}

HudPanelController::ViewRef GalleryEditorPanelController::CloneView() {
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
    if (view)
        _galleryEditorPanelView->SetNewItemPinActive(_unseenPinActive);
    co_return view;
}

void GalleryEditorPanelController::RegisterEvents() {
    HudPanelController::RegisterEvents();
    _globalEventService.OnGalleryBackpackOpened.AddUnique(&_panelLockManager, &PanelLockManager::AddToStack);
    _globalEventService.OnGalleryBackpackClosed.AddUnique(&_panelLockManager, &PanelLockManager::RemoveFromStack);
    // Not awaited: while the backend fails, each open would wait for a request, and two in a row would count as one.
    StartRoomEndRelay().Forget();
}

engine::Task<> GalleryEditorPanelController::StartRoomEndRelay() {
    _isEditVisit = true;
    const auto instances = co_await _galleryInstancesData.GetDto();
    if (_isEditVisit && instances && instances->Metadata && instances->Metadata->AddSpaceEnabled) {
        _isRelaying = true;
        _cameraActor->OnDragReachEnd.AddUnique(this, &GalleryEditorPanelController::OnDragReachEnd);
    }
}

void GalleryEditorPanelController::StopRoomEndRelay() {
    _isEditVisit = _isRelaying = false;
    _cameraActor->OnDragReachEnd.Remove(this, &GalleryEditorPanelController::OnDragReachEnd);
}

void GalleryEditorPanelController::OnDragReachEnd(bool reachedEnd, ILockPanelItem& camera) {
    // No space is offered to another player than the room's owner, so the HUD has nothing to make way for.
    if (reachedEnd && !_repository.IsCurrentGalleryAnotherPlayers())
        _panelLockManager.AddToStack(camera);
    else
        _panelLockManager.RemoveFromStack(camera);
}

void GalleryEditorPanelController::OnAccountChanged() {
    // The offer goes with any change of account (see `AddSpaceController`), and the HUD comes back in its place. Only
    // a camera that rests at the end holds the HUD back.
    if (!_isRelaying || !_cameraActor->IsAtEndOfDrag())
        return;
    if (const engine::Ref<ILockPanelItem> camera = _cameraActor.As<ILockPanelItem>())
        _panelLockManager.RemoveFromStack(camera);
}

engine::Task<> GalleryEditorPanelController::ShowDelayed() {
    co_await engine::Delay(0.25f, DisposeToken());
    if (!_cameraActor->IsAtEndOfDrag())
        ShowButtons();
}

} // namespace velmora
