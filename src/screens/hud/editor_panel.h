#pragma once

#include "screens/hud/hud_panel_controller.h"

namespace velmora {

class GalleryInstancesData;
class IGalleryBackendRepository;
class IGalleryCameraActor;
class IInstantiateActorCommand;
class IRestService;
class PanelLockService;

class IGalleryEditorPanelView : public virtual IHudPanelView {
public:
    engine::Event<> GuidesButtonClickedEvent, InventoryButtonClickedEvent, SnapshotButtonClickedEvent;

    virtual void SetNewItemPinActive(bool active) = 0;
};

class GalleryEditorPanelView final : public HudPanelView, public IGalleryEditorPanelView {
public:
    void SetNewItemPinActive(bool active) override { _newItemsPin->SetActive(active); }

    void Describe(engine::Fields& f) override;

private:
    std::vector<ClickRelay> ClickRelays() override;
    std::vector<engine::Ref<ButtonActor>> SlidingButtons() const override;

    engine::Ref<ButtonActor> _snapshotButton, _inventoryButton, _infoButton;
    engine::Ref<engine::SceneObject> _newItemsPin;
};

/// The HUD of the owner. It also makes way for the backpack, and for the offer of more space past the room's end.
/// After a close, open it twice: see `HudPanelController`.
class IGalleryEditorPanelController : public virtual IPopupControllerOf<> {
public:
    engine::Event<> GoBackEvent, SnapshotEvent, GuidesEvent, InventoryEvent, SharingEvent;

    /// The pin follows at the next open.
    virtual void SetNewItemsPinActive(bool active) = 0;
};

class GalleryEditorPanelController final : public HudPanelController, public IGalleryEditorPanelController {
public:
    GalleryEditorPanelController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
                                 IScreenService& screenService, engine::Ref<IGalleryCameraActor> cameraActor,
                                 GalleryInstancesData& galleryInstancesData, GlobalEventService& globalEventService,
                                 PanelLockService& panelLockService, IGalleryBackendRepository& repository,
                                 IRestService& restService);

    void SetNewItemsPinActive(bool active) override { _unseenPinActive = active; }
    /// Slides the buttons in after a moment, unless the camera is then past the room's end.
    engine::Task<> ShowDelayed();

private:
    ViewRef CloneView() override;
    void RegisterEvents() override;
    engine::Task<ViewRef> CreatePopupViewAsync(engine::CancellationToken token) override;

    engine::Task<> StartRoomEndRelay();
    void StopRoomEndRelay();
    void OnDragReachEnd(bool reachedEnd, ILockPanelItem& camera);
    /// The HUD makes way at the room's end for the offer of more space, which only the room's owner has, and which a
    /// change of account takes away.
    void OnAccountChanged();

    IInstantiateActorCommand& _instantiateActorCommand;
    engine::Ref<IGalleryCameraActor> _cameraActor;
    GalleryInstancesData& _galleryInstancesData;
    IGalleryBackendRepository& _repository;
    engine::Ref<IGalleryEditorPanelView> _galleryEditorPanelView;
    bool _unseenPinActive = false;
    /// From an open until the next gallery starts to load.
    bool _isEditVisit = false;
    /// The camera's arrivals at the room's end hide the HUD: this visit offers more space.
    bool _isRelaying = false;
};

} // namespace velmora
