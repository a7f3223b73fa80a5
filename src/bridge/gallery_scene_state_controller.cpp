/*
 * Sends the host an envelope for each of three states and turns the host's gallery request on the
 * message bus into an event with plain arguments. On an exit the visit's token and the held
 * touches are cancelled first, then the handlers of `ExitGallery` run, and the host is told last.
 */
#include "bridge/gallery_scene_state_controller.h"

#include "bridge/flutter_dto.h"
#include "bridge/host_bridge_service.h"
#include "engine/base/global.h"
#include "engine/input/input.h"

namespace velmora {

GallerySceneStateController::GallerySceneStateController(IMessageBus& messageBus, IHostBridgeService& hostBridgeService)
    : _messageBus(messageBus), _hostBridgeService(hostBridgeService) {
    _messageBus.Subscribe<GalleryReadyReceived>(this, &GallerySceneStateController::OnGalleryReadyReceived);
}

void GallerySceneStateController::ChangeState(FlutterEnum state) {
    switch (state) {
    case FlutterEnum::Initial: _hostBridgeService.SendDataToFlutter(engine::WriteJson(FlutterInitialDto())); break;
    case FlutterEnum::GalleryReady:
        _hostBridgeService.SendDataToFlutter(engine::WriteJson(FlutterGalleryReadyDto()));
        break;
    case FlutterEnum::ExitGallery:
        EndVisit();
        ExitGallery.Raise();
        _hostBridgeService.SendDataToFlutter(engine::WriteJson(FlutterExitGalleryDto()));
        break;
    default: throw engine::NotImplemented(engine::EnumName(state) + " is no state of the scene.");
    }
    // Reached only once the send has returned: a throwing handler or a refused state leaves the
    // earlier value.
    _currentState = state;
}

void GallerySceneStateController::EndVisit() {
    _visit.Cancel();
    // A press begun in the visit would otherwise complete as a tap in what comes next.
    engine::Global<engine::Input>().CancelTouches();
}

void GallerySceneStateController::BeginVisit() {
    // Replacing a live source would leave tokens already handed out tied to one that `EndVisit`
    // can no longer cancel.
    if (_visit.IsCanceled())
        _visit = engine::CancellationSource();
}

void GallerySceneStateController::OnDispose() {
    // Cancels directly, not through `EndVisit`, so a disposal leaves the touches alone.
    _visit.Cancel();
    _messageBus.Unsubscribe<GalleryReadyReceived>(this, &GallerySceneStateController::OnGalleryReadyReceived);
}

void GallerySceneStateController::OnGalleryReadyReceived(const GalleryReadyReceived& message) {
    const GalleryReadyDto& request = message.Data;
    GalleryReadyReceivedEvent.Raise(request.Mode, request.UserId, request.GalleryId, request.WornSneakerId,
                                    request.StreamApiKey);
}

} // namespace velmora
