/*
 * Builds a container with the core services before each test and shuts the game down after it. The
 * constructor loads a small scene made in memory, takes the container of its context, and binds
 * the settings and services there. A derived test adds its own bindings to that container and
 * resolves what it needs.
 */
#include "support/core_test.h"

#include "bridge/gallery_scene_state_controller.h"
#include "bridge/haptic_service.h"
#include "bridge/host_bridge_service.h"
#include "core/game/game_controller.h"
#include "core/game/game_scenes_coordinator.h"
#include "core/gestures/gesture_hub.h"
#include "core/global_event_service.h"
#include "core/platform/lock_rotation_service.h"
#include "core/settings/settings_service.h"
#include "core/states/states_controller.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"

namespace velmora {

CoreTest::CoreTest() {
    // The scene exists only as this mounted text, so it has to be mounted before the load asks for
    // it.
    engine::MountAssetFile("scenes/core.json", R"({"objects": [{"name": "Context", "components": {
        "SceneContext": {}, "AppFrameworkProjectInstaller": {}, "AppFrameworkSceneInstaller": {}}}]})");
    engine::LoadScene("Core");
    _container = engine::SceneContext::Of("Core").GetContainer();

    _container->Bind<SettingsData>().FromInstance(engine::LoadAsset<SettingsData>("config/settings"));
    _container->Bind<ISettingsService>().To<SettingsService>();
    _container->Bind<IHostBridgeService>().To<HostBridgeService>();
    _container->Bind<IHapticService>().To<HapticService>();
    _container->Bind<GlobalEventService>().To<GlobalEventService>();
    _container->Bind<ILockRotationService>().To<LockRotationService>();
    _container->Bind<IGallerySceneStateController>().To<GallerySceneStateController>();
    _container->Bind<IVelmoraGestureRecognizer>().To<VelmoraGestureRecognizerMobile>();
    _container->Bind<IGameScenesCoordinator>().To<GameScenesCoordinator>();
    _container->Bind<GameController>().To<GameController>();
    _container->Bind<IStatesController>().To<StatesController>();
    // These two are resolved for the sake of having them in place before the test's own code runs;
    // the returned references are not used.
    Resolve<IHostBridgeService>();
    Resolve<GameController>();
}

void CoreTest::PostFromHost(const std::string& text) {
    engine::HostEvents().MessageEvent.Raise(text);
}

void CoreTest::TearDown() {
    // The controller is disposed before the base class tears down, while the engine it works with
    // is still there.
    if (_container)
        Resolve<GameController>().Dispose();
    EngineTest::TearDown();
}

} // namespace velmora
