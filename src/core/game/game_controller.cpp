/*
 * Starts the state machine with the bootstrap state and, from construction until disposal, listens
 * for gallery requests to remember the worn sneaker.
 */
#include "core/game/game_controller.h"

#include "core/states/states_controller.h"

namespace velmora {

GameController::GameController(IGameScenesCoordinator&, ICreateControllerCommand&, IStatesController& statesController,
                               ILockRotationService&, IMessageBus& messageBus)
    : _statesController(statesController), _messageBus(messageBus) {
    _messageBus.Subscribe<GalleryReadyReceived>(this, &GameController::OnGalleryReadyReceived);
}

engine::Task<> GameController::StartGame() {
    return _statesController.ChangeStateAsync<IBootstrapEntryPointState>(DisposeToken());
}

void GameController::OnDispose() {
    // Names the same object and method as the constructor's subscription, which it ends.
    _messageBus.Unsubscribe<GalleryReadyReceived>(this, &GameController::OnGalleryReadyReceived);
}

void GameController::OnGalleryReadyReceived(const GalleryReadyReceived& message) {
    // Each request overwrites the last, so one without a sneaker empties the id.
    _wornSneakerId = message.Data.WornSneakerId;
}

} // namespace velmora
