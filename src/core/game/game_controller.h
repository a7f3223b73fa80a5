#pragma once

#include "core/game/gallery_request.h"
#include "core/ownership/base_controller.h"
#include "core/states/state.h"

#include <string>

namespace velmora {

class ICreateControllerCommand;
class IGameScenesCoordinator;
class ILockRotationService;
class IStatesController;

/// The state with which the module starts.
class IBootstrapEntryPointState : public virtual IState {};

/// The top controller. It starts the state machine, and owns the app-wide controllers, which add themselves to it.
class GameController final : public BaseController {
public:
    GameController(IGameScenesCoordinator&, ICreateControllerCommand&, IStatesController& statesController,
                   ILockRotationService&, IMessageBus& messageBus);

    engine::Task<> StartGame();
    /// From the host's latest gallery request; empty before the first.
    const std::string& WornSneakerId() const { return _wornSneakerId; }

private:
    void OnDispose() override;
    void OnGalleryReadyReceived(const GalleryReadyReceived& message);

    IStatesController& _statesController;
    IMessageBus& _messageBus;
    std::string _wornSneakerId;
};

} // namespace velmora
