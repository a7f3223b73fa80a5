#pragma once

#include "screens/hud/hud_panel_controller.h"

namespace velmora {

class AddSpace;
class IGalleryCameraActor;
class IInstantiateActorCommand;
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
                                 GlobalEventService& globalEventService, PanelLockService& panelLockService,
                                 engine::Ref<AddSpace> addSpace);

    void SetNewItemsPinActive(bool active) override { _unseenPinActive = active; }
    /// Slides the buttons in after a moment, unless they have made way for the offer of more space meanwhile.
    engine::Task<> ShowDelayed();

private:
    ViewRef CloneView() override;
    void RegisterEvents() override;
    engine::Task<ViewRef> CreatePopupViewAsync(engine::CancellationToken token) override;

    /// The HUD makes way at the room's end for the offer of more space while it stands there; the offer decides.
    void OnOfferAtEnd(bool atEnd);

    IInstantiateActorCommand& _instantiateActorCommand;
    engine::Ref<IGalleryCameraActor> _cameraActor;
    engine::Ref<IGalleryEditorPanelView> _galleryEditorPanelView;
    bool _unseenPinActive = false;
    /// The camera rests at the room's end, where the offer of more space stands.
    bool _isOfferAtEnd = false;
};

} // namespace velmora
