#pragma once

#include "bridge/host_messages.h"
#include "ui/popups/pooled_popup_controller.h"
#include "visit/sharing_overlay.h"
#include "visit/sharing_window_view.h"

namespace velmora {

class GallerySnapshotService;
class IGalleryCameraController;
class IGalleryController;
class IGallerySceneController;
class IHostBridgeService;

/// Shares a picture of the room through the host's share sheet. The popup is the overlay that the picture carries;
/// it never shows on the screen.
///
///     _sharingController.Opened.AddUnique(this, &EditorState::OnSharingOpened);
///     _sharingController.OpenPopUpAsync(None::Value, layout.ForegroundLayer(), token).Forget();
///     // in OnSharingOpened:
///     co_await _sharingController.Share(ownerName, token);
class ISharingController : public virtual IPopupControllerOf<>, public virtual ISharingOverlay {
public:
    /// Call it while the popup is open. Writes "SharingSnapshot.png" into the data folder, sends "Share" and waits,
    /// without a time-out, for the host's answer, whatever it is; then closes the popup. When the picture cannot be
    /// made it closes the popup, sends nothing and fails with the reason. A cancelled token, such as that of a visit
    /// which has ended, ends the share as cancelled: "Share" is not sent if it has not been, the wait ends, and the
    /// popup closes.
    virtual engine::Task<> Share(std::string userName, engine::CancellationToken token) = 0;
};

class SharingController final : public PooledPopUpController<ISharingWindowView>, public ISharingController {
public:
    static constexpr const char* FileName = "SharingSnapshot.png";

    SharingController(GallerySnapshotService& snapshotService, IInstantiateActorCommand& instantiateActorCommand,
                      IGalleryController& galleryController, IGalleryCameraController& cameraController,
                      IHostBridgeService& hostBridge, IMessageBus& messageBus, IGallerySceneController& owner);

    engine::Task<> Share(std::string userName, engine::CancellationToken token) override;

    // For the picture, while `Share` runs.
    engine::Ref<engine::Canvas> Canvas() const override { return _view->Canvas(); }
    engine::Ref<engine::RectTransform> Footer() const override { return _view->Footer(); }
    void ShowFooter() override { _view->ShowFooter(); }
    void ShowUserName() override { _view->ShowUserName(); }

private:
    void OnDispose() override;
    void ShareResultCallback(const ShareResultReceived& message);

    GallerySnapshotService& _snapshotService;
    IGalleryController& _galleryController;
    IGalleryCameraController& _cameraController;
    IHostBridgeService& _hostBridge;
    IMessageBus& _messageBus;
    /// The host has answered since the last "Share" was sent.
    bool _sharingComplete = false;
};

} // namespace velmora
