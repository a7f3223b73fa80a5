#pragma once

#include "model/gallery_backend_repository.h"
#include "visit/room_state.h"
#include "visit/state_interfaces.h"

namespace velmora {

class GallerySnapshotService;
class GlobalEventService;
class IFlutterEventsService;
class IGalleryCameraController;
class IGalleryController;
class IGallerySceneController;
class IGallerySnapshotEditorController;
class IGallerySnapshotPanelController;
class IGalleryStorageService;
class IHostBridgeService;
class IInformationPopupController;
class ISnapshotTooltipController;

/// Ends an edit that is to be saved: the player places the avatar, and with it the frame of the gallery's preview; then
/// the gallery is saved, once, and the visit ends however that went.
class GallerySnapshotState final : public RoomState, public IGallerySnapshotState {
public:
    GallerySnapshotState(StateServices& services, IGallerySceneController& owner,
                         IGallerySnapshotEditorController& snapshotEditor, IGalleryCameraController& camera,
                         IGalleryController& galleryController, IInformationPopupController& informationPopup,
                         ISnapshotTooltipController& tooltip, GallerySnapshotService& snapshotService,
                         IGalleryStorageService& storage, IGalleryBackendRepository& repository,
                         IHostBridgeService& hostBridge, IFlutterEventsService& analytics,
                         GlobalEventService& globalEvents);

    /// A load would replace the room that is being saved.
    bool HoldsRequests() const override { return _isSaving; }

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> Leave(engine::CancellationToken token) override;
    void OnLandscape() override;
    void OnPortrait() override;

    void OnDrag();
    engine::Task<> OnGoBack();
    engine::Task<GalleryResult> SaveGallery();

    IGallerySnapshotPanelController& _panel;
    IGallerySnapshotEditorController& _snapshotEditor;
    IGalleryCameraController& _camera;
    IGalleryController& _galleryController;
    IInformationPopupController& _informationPopup;
    ISnapshotTooltipController& _tooltip;
    GallerySnapshotService& _snapshotService;
    IGalleryStorageService& _storage;
    IGalleryBackendRepository& _repository;
    IHostBridgeService& _hostBridge;
    IFlutterEventsService& _analytics;
    GlobalEventService& _globalEvents;
    bool _isSaving = false;
};

} // namespace velmora
