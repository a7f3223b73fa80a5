/*
 * Names the game's scenes and forwards requests to load or unload them to one additive switcher.
 * The switcher is given `ChooseGallery` and `Gallery` when the coordinator is built; `Bootstrap`
 * is not on that list. The coordinator keeps no other state and returns the switcher's own task,
 * so completion, failure and cancellation reach the caller as the switcher reports them.
 */
#pragma once

#include "core/scenes/additive_scenes_switcher.h"

#include <array>

namespace velmora {

namespace Scenes {

constexpr const char* Bootstrap = "Bootstrap";
constexpr const char* ChooseGallery = "ChooseGallery";
constexpr const char* Gallery = "Gallery";
// An alias and not a third scene, so it must stay one of `GameScenes` to be loadable through the
// coordinator.
constexpr const char* StartScene = ChooseGallery;
/// Those that are loaded beside `Bootstrap`.
constexpr std::array GameScenes{ChooseGallery, Gallery};

} // namespace Scenes

class IGameScenesCoordinator : public virtual engine::Object {
public:
    /// Loads one of `Scenes::GameScenes` beside the others. Wait with `SceneReadiness` before using it.
    virtual engine::Task<> ActivateSceneAsync(std::string scene, engine::CancellationToken token) = 0;
    virtual engine::Task<> DeactivateSceneAsync(std::string scene, engine::CancellationToken token) = 0;
};

class GameScenesCoordinator final : public IGameScenesCoordinator {
public:
    GameScenesCoordinator(ILoadSceneCommand& loadSceneCommand, IUnloadSceneCommand& unloadSceneCommand)
        : _switcher({Scenes::GameScenes.begin(), Scenes::GameScenes.end()}, loadSceneCommand, unloadSceneCommand) {}

    engine::Task<> ActivateSceneAsync(std::string scene, engine::CancellationToken token) override {
        return _switcher.SwitchAsync(std::move(scene), std::move(token), true);
    }
    engine::Task<> DeactivateSceneAsync(std::string scene, engine::CancellationToken token) override {
        return _switcher.UnloadAsync(std::move(scene), std::move(token));
    }

private:
    AdditiveScenesSwitcher _switcher;
};

} // namespace velmora
