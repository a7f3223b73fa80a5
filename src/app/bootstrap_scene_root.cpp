/*
 * Prepares what the whole game relies on and then starts it. The controller's constructor does the
 * setup that needs no waiting, and StartAsync sets the logging and runs the GameController. The
 * scene root only names its scene, and its WaitReady waits under that same name.
 */
#include "app/bootstrap_scene_root.h"

#include "core/game/game_controller.h"
#include "core/game/game_scenes_coordinator.h"
#include "core/gestures/gesture_hub.h"
#include "core/logging/log_service.h"
#include "core/scenes/scene_readiness.h"
#include "engine/base/platform.h"
#include "model/gallery_utility.h"

namespace velmora {

VELMORA_COMPONENT(BootstrapSceneRoot);

BootstrapSceneController::BootstrapSceneController(IVelmoraGestureRecognizer& gestureRecognizer,
                                                   ICreateControllerCommand& createControllerCommand,
                                                   ILogService& logService, IHostBridgeService&,
                                                   const GalleryConfig& galleryConfig)
    : _createControllerCommand(createControllerCommand), _logService(logService) {
    constexpr int FramesPerSecond = 60;
    // Ties the recognizer to this controller's lifetime.
    AddOwnership(gestureRecognizer);
    engine::Host().SetFrameRate(FramesPerSecond);
    // Done in the constructor, so that the utility has its configuration before StartAsync starts
    // the game.
    GalleryUtility::Init(galleryConfig);
}

engine::Task<> BootstrapSceneController::StartAsync() {
    // Set before the first message, so that the level already applies to it.
    _logService.SetMinLogLevel(LogLevel::Debug);
    LogService::GetLogger(engine::TypeId::Of<BootstrapSceneRoot>())->Info("Game ready to start");
    co_await _createControllerCommand.Execute<GameController>(this).StartGame();
}

engine::Task<> BootstrapSceneRoot::WaitReady(engine::CancellationToken token) {
    return SceneReadiness::WaitReady(Scenes::Bootstrap, std::move(token));
}

std::string BootstrapSceneRoot::SceneId() const {
    return Scenes::Bootstrap;
}

} // namespace velmora
