#pragma once

#include "core/game/game_controller.h"
#include "visit/state_interfaces.h"
#include "visit/visit_state.h"

namespace velmora {

class IBootstrapSceneController;
class IGallerySceneStateController;

/// Raises the loading overlay, and moves on to the gallery's entry state.
class BootstrapEntryPointState final : public VisitState, public IBootstrapEntryPointState {
public:
    BootstrapEntryPointState(StateServices& services, GameController& owner);

    engine::Task<> Start(engine::CancellationToken token) override;

private:
    engine::Task<> Enter(engine::CancellationToken token) override { return ShowLoadingOverlay(std::move(token)); }
};

/// Waits behind the loading overlay, having told the host that the module is idle. It also takes the host's requests,
/// whichever state is current. A request that cannot be served yet waits, until a later one takes its place.
class GalleryEntryPointState final : public VisitState, public IGalleryEntryPointState {
public:
    GalleryEntryPointState(StateServices& services, IBootstrapSceneController& owner,
                           IGameScenesCoordinator& scenesCoordinator,
                           IGallerySceneStateController& sceneStateController);

    engine::Task<> Start(engine::CancellationToken token) override;
    void PrepareToExitFromGallery() override { _isExitFromGallery = true; }

private:
    engine::Task<> Enter(engine::CancellationToken token) override { return ShowLoadingOverlay(std::move(token)); }
    void OnDispose() override;

    engine::Task<> OnGalleryReadyReceived(GalleryLoadingMode mode, std::string userId, std::string galleryId,
                                          std::string wornSneakerId, std::string streamApiKey);
    bool CanServeRequest() const;

    IGameScenesCoordinator& _scenesCoordinator;
    IGallerySceneStateController& _sceneStateController;
    bool _hasStarted = false;
    bool _isFirstTime = true;
    bool _isExitFromGallery = false;
    unsigned _latestRequest = 0;
};

} // namespace velmora
