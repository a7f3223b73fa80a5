/*
 * Lets the player frame the preview by dragging the avatar, then saves and ends the visit. Enter
 * aims the camera and switches editing on, OnDrag passes the avatar's position to the panel, and
 * OnGoBack closes the panel, shows the information popup and runs SaveGallery. `_isSaving` ties
 * these together: once the first go-back has set it, later ones are turned away, the panel stays
 * shut in landscape and requests are held.
 */
#include "visit/snapshot_state.h"

#include "analytics/flutter_events_service.h"
#include "bridge/flutter_dto.h"
#include "bridge/host_bridge_service.h"
#include "core/global_event_service.h"
#include "editor/snapshot_editor.h"
#include "engine/files/file_error.h"
#include "engine/log/log.h"
#include "model/gallery_storage_service.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "room/gallery_scene_controller.h"
#include "screens/hud/snapshot_panel.h"
#include "ui/dialogs/information_popup.h"
#include "ui/tooltips/tutorial_tooltips.h"
#include "visit/room_contents.h"
#include "visit/snapshot_service.h"

namespace velmora {

GallerySnapshotState::GallerySnapshotState(StateServices& services, IGallerySceneController& owner,
                                           IGallerySnapshotEditorController& snapshotEditor,
                                           IGalleryCameraController& camera, IGalleryController& galleryController,
                                           IInformationPopupController& informationPopup,
                                           ISnapshotTooltipController& tooltip, GallerySnapshotService& snapshotService,
                                           IGalleryStorageService& storage, IGalleryBackendRepository& repository,
                                           IHostBridgeService& hostBridge, IFlutterEventsService& analytics,
                                           GlobalEventService& globalEvents)
    : RoomState(services, owner), _panel(CreateControllerCommand().Execute<IGallerySnapshotPanelController>(this)),
      _snapshotEditor(snapshotEditor), _camera(camera), _galleryController(galleryController),
      _informationPopup(informationPopup), _tooltip(tooltip), _snapshotService(snapshotService), _storage(storage),
      _repository(repository), _hostBridge(hostBridge), _analytics(analytics), _globalEvents(globalEvents) {
    RegisterAs<IGallerySnapshotState>();
}

engine::Task<> GallerySnapshotState::Enter(engine::CancellationToken token) {
    // OnGoBack does not clear the flag, whether the save went well or not, so each entry has to.
    _isSaving = false;
    _globalEvents.TriggerOnSnapshotFramingChanged(true);
    _camera.TeleportToGalleryPoint(_galleryController.AvatarPosition());
    // Editing and the two handlers wait for this task. If it throws, neither is switched on.
    co_await _tooltip.OpenPopUpAsync(SettingsService().Gallery().Tooltips.SnapshotData, LayoutActor().TooltipsLayer(),
                                     token);
    _snapshotEditor.EnableEditing();
    Listen(_panel.GoBackEvent, &GallerySnapshotState::OnGoBack);
    Listen(_snapshotEditor.DragEvent, &GallerySnapshotState::OnDrag);
}

engine::Task<> GallerySnapshotState::Leave(engine::CancellationToken token) {
    // Undoes the two switches made in Enter before the panel starts to close; the caller waits
    // only for the panel.
    _snapshotEditor.DisableEditing();
    _globalEvents.TriggerOnSnapshotFramingChanged(false);
    return _panel.ClosePopUpAsync(std::move(token));
}

void GallerySnapshotState::OnLandscape() {
    // A turn of the phone during the save must not bring the panel back.
    if (!_isSaving)
        _panel.OpenPopUpAsync(None::Value, LayoutActor().MainLayer(), DisposeToken()).Forget();
}

void GallerySnapshotState::OnPortrait() {
    _panel.ClosePopUpAsync(DisposeToken()).Forget();
}

void GallerySnapshotState::OnDrag() {
    _panel.SetupPosition(_snapshotEditor.CurrentAvatarPosition());
}

engine::Task<> GallerySnapshotState::OnGoBack() {
    // `exchange` answers the old value: the first call gets false and goes on, a second tap gets
    // true and ends here.
    if (std::exchange(_isSaving, true))
        co_return;
    co_await _panel.ClosePopUpAsync(DisposeToken());
    DisposeToken().ThrowIfCanceled();
    _informationPopup
        .OpenPopUpAsync(SettingsService().Gallery().SnapshotSetInformationPopupData, LayoutActor().ForegroundLayer(),
                        DisposeToken())
        .Forget();

    bool isSaved = false;
    try {
        // A picture that cannot be made and a save that throws both end in the catch and count as
        // not saved.
        isSaved = (co_await SaveGallery()).Success();
    } catch (...) {
        engine::LogCurrentException();
    }
    // The catch above takes a cancellation too. Without this test a disposal during the save would
    // go on to the error popup.
    DisposeToken().ThrowIfCanceled();

    if (isSaved) {
        co_await _informationPopup.ShowSuccess();
        _analytics.CustomizeGalleryExitSnapshotCreated();
        // Sent only after a successful save, since a failed one leaves the host no new preview to
        // fetch.
        _hostBridge.SendDataToFlutter(engine::WriteJson(FlutterRefreshSnapshotDto()));
    } else {
        co_await _informationPopup.ShowError();
    }
    // Reached after a failed save as well, so the session's end is reported and the visit left in
    // both cases.
    const RoomContents room(_galleryController);
    _analytics.CustomizeGallerySessionEnd(room.Total, room.Ids, room.TemplateIds, false);
    LeaveVisit();
}

engine::Task<GalleryResult> GallerySnapshotState::SaveGallery() {
    // The picture comes first because the backend is given its path. If it fails, neither the
    // local record nor the backend is written.
    const std::string path = co_await _snapshotService.CreateSnapshot(_galleryController);
    // The backend's copy is the one that counts: a full disk must not cost the player the edits of this visit.
    try {
        // Only a FileError is passed over. Another exception leaves this method before the backend
        // is asked, and OnGoBack then reports a failed save.
        _storage.SaveGallery(_galleryController.Gallery(), true);
    } catch (const engine::FileError& error) {
        engine::LogError("The gallery's local record is not written. {}", error.what());
    }
    co_return co_await _repository.SaveGallery(_galleryController, path, DisposeToken());
}

} // namespace velmora
