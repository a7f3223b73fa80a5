/*
 * Shares a picture of the room in one long routine. Share fills in the name, lets the snapshot
 * service take the picture with this controller as the overlay, sends the file's path and the
 * gallery's id to the host, and waits until ShareResultCallback sets `_sharingComplete`. The popup
 * is closed when the answer has come, when the caller's token is cancelled and when the picture
 * fails.
 */
#include "visit/sharing_controller.h"

#include "bridge/flutter_dto.h"
#include "bridge/host_bridge_service.h"
#include "engine/async/wait.h"
#include "engine/base/finally.h"
#include "engine/canvas/canvas.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "model/gallery_utility.h"
#include "room/gallery_controller.h"
#include "room/gallery_scene_controller.h"
#include "visit/snapshot_service.h"

#include <filesystem>

namespace velmora {

SharingController::SharingController(GallerySnapshotService& snapshotService,
                                     IInstantiateActorCommand& instantiateActorCommand,
                                     IGalleryController& galleryController, IGalleryCameraController& cameraController,
                                     IHostBridgeService& hostBridge, IMessageBus& messageBus,
                                     IGallerySceneController& owner)
    : PooledPopUpController(instantiateActorCommand), _snapshotService(snapshotService),
      _galleryController(galleryController), _cameraController(cameraController), _hostBridge(hostBridge),
      _messageBus(messageBus) {
    owner.AddOwnership(this);
}

engine::Task<> SharingController::Share(std::string userName, engine::CancellationToken token) {
    const ViewRef view = PopUpView();
    if (!view)
        throw std::logic_error("Share needs the share popup to be open");
    view->SetupUserName(userName);
    const engine::Ref<engine::SceneObject> overlay = &view->Canvas()->Owner();
    overlay->SetActive(true);

    const std::string requested = (std::filesystem::path(GalleryUtility::PersistentDataPath()) / FileName).string();
    std::string path;
    std::exception_ptr failure;
    try {
        path = co_await _snapshotService.CreateShareSnapshot(_galleryController, _cameraController, requested, *this);
    } catch (...) {
        // A coroutine cannot wait inside a catch block, so the exception is kept and the popup is
        // closed further down, before it is thrown again.
        failure = std::current_exception();
    }
    // Taking the picture spans more than one frame, so the reference is tested again before it is
    // used.
    if (overlay)
        overlay->SetActive(false);
    if (failure || token.IsCanceled()) {
        // Nothing is left open for a share that cannot happen, or that is called off.
        co_await ClosePopUpAsync(DisposeToken());
        // A failure wins over a cancellation that came with it, so the caller learns the reason.
        if (failure)
            std::rethrow_exception(failure);
        throw engine::OperationCanceled();
    }

    // An answer to an earlier share must not end this wait.
    _sharingComplete = false;
    const FlutterShareData message({path, _galleryController.Gallery()->Id()});
    // Subscribed before the message is sent, so that an answer which comes at once is not missed.
    _messageBus.Subscribe<ShareResultReceived>(this, &SharingController::ShareResultCallback);
    {
        // Runs however the block is left, also when sending or waiting throws.
        const engine::Finally unsubscribe(this, [this] {
            _messageBus.Unsubscribe<ShareResultReceived>(this, &SharingController::ShareResultCallback);
        });
        _hostBridge.SendDataToFlutter(engine::WriteJson(message));
        // The caller's token is part of the condition and not the token of the wait. Its
        // cancellation therefore ends the wait normally, and the popup is closed before the last
        // line throws.
        co_await engine::WaitUntil([this, token] { return _sharingComplete || token.IsCanceled(); }, DisposeToken());
    }
    co_await ClosePopUpAsync(DisposeToken());
    token.ThrowIfCanceled();
}

void SharingController::ShareResultCallback(const ShareResultReceived& message) {
    engine::LogInfo("[Native Sharing] Sharing completed with code: {}", engine::EnumName(message.Data.Result));
    // The result is only logged; whatever its value, the wait ends.
    _sharingComplete = true;
}

void SharingController::OnDispose() {
    // This also runs when no share is waiting, so Unsubscribe has to accept a handler that is not
    // subscribed.
    _messageBus.Unsubscribe<ShareResultReceived>(this, &SharingController::ShareResultCallback);
    PooledPopUpController::OnDispose();
}

} // namespace velmora
