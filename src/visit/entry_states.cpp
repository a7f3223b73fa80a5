#include "visit/entry_states.h"

#include "bridge/gallery_scene_state_controller.h"
#include "core/game/game_scenes_coordinator.h"
#include "core/scenes/scene_controller.h"
#include "core/scenes/scene_readiness.h"
#include "engine/async/wait.h"
#include "engine/log/log.h"

#include <stdexcept>

namespace velmora {

BootstrapEntryPointState::BootstrapEntryPointState(StateServices& services, GameController& owner)
    : VisitState(services, owner) {
    RegisterAs<IBootstrapEntryPointState>();
}

engine::Task<> BootstrapEntryPointState::Start(engine::CancellationToken token) {
    co_await VisitState::Start(token);
    if (!StatesController().TryGetState<IGalleryEntryPointState>())
        throw std::invalid_argument("Entry point for gallery doesn't exist");
    ChangeTo<IGalleryEntryPointState>();
}

GalleryEntryPointState::GalleryEntryPointState(StateServices& services, IBootstrapSceneController& owner,
                                               IGameScenesCoordinator& scenesCoordinator,
                                               IGallerySceneStateController& sceneStateController)
    : VisitState(services, owner), _scenesCoordinator(scenesCoordinator), _sceneStateController(sceneStateController) {
    _sceneStateController.GalleryReadyReceivedEvent.Add(this, &GalleryEntryPointState::OnGalleryReadyReceived);
    RegisterAs<IGalleryEntryPointState>();
}

engine::Task<> GalleryEntryPointState::Start(engine::CancellationToken token) {
    // The overlay fades in before the host is told; nothing of the visit may act meanwhile.
    if (_isExitFromGallery)
        _sceneStateController.EndVisit();
    co_await VisitState::Start(token);
    _hasStarted = true;
    _sceneStateController.ChangeState(std::exchange(_isExitFromGallery, false) ? FlutterEnum::ExitGallery
                                                                               : FlutterEnum::Initial);
}

void GalleryEntryPointState::OnDispose() {
    _sceneStateController.GalleryReadyReceivedEvent.RemoveAll(this);
    VisitState::OnDispose();
}

engine::Task<> GalleryEntryPointState::OnGalleryReadyReceived(GalleryLoadingMode mode, std::string userId,
                                                              std::string galleryId, std::string,
                                                              std::string streamApiKey) {
    const unsigned request = ++_latestRequest;
    co_await engine::WaitUntil([this] { return _hasStarted; }, DisposeToken());
    if (std::exchange(_isFirstTime, false))
        co_await _scenesCoordinator.ActivateSceneAsync(Scenes::Gallery, DisposeToken());
    co_await SceneReadiness::WaitReady(Scenes::Gallery, DisposeToken());
    co_await engine::WaitUntil([&] { return request != _latestRequest || CanServeRequest(); }, DisposeToken());
    if (request != _latestRequest)
        co_return;

    // A visit that is open, loaded or not, ends here without "ExitGallery" to the host, but as at an exit: what it
    // started must not act in this one, and its chat leaves and closes.
    if (!StatesController().CurrentState().As<IGalleryEntryPointState>()) {
        // A host that waits for "ExitGallery" before it forgets the visit learns here why none comes.
        engine::LogInfo("GalleryEntryPointState: the host asked for a gallery while one was open; that visit ends "
                        "without \"ExitGallery\"");
        _sceneStateController.EndVisit();
        _sceneStateController.ExitGallery.Raise();
    }
    _sceneStateController.BeginVisit();
    auto& loading = StatesController().GetState<IGalleryLoadingState>();
    loading.SetupMode(mode);
    loading.SetupUserId(userId);
    loading.SetupGalleryId(galleryId);
    loading.SetupStreamApiKey(streamApiKey);
    loading.RestartIfFailed();
    StatesController().ChangeState<IGalleryLoadingState>(DisposeToken());
}

bool GalleryEntryPointState::CanServeRequest() const {
    // During a change the request would lie in the machine's one waiting slot, where any other could replace it.
    const auto current = StatesController().CurrentState().As<VisitState>();
    return !StatesController().IsBusy() && !(current && current->HoldsRequests());
}

} // namespace velmora
