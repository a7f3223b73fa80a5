/*
 * Moves between the listed scenes through the load and unload commands, and records the active one
 * by name. The constructor takes the starting name from the scenes already loaded. After that, a
 * successful switch replaces the name and unloading that scene clears it.
 */
#include "core/scenes/additive_scenes_switcher.h"

#include "core/scenes/scene_commands.h"
#include "engine/async/wait.h"
#include "engine/log/log.h"

#include <algorithm>

namespace velmora {

AdditiveScenesSwitcher::AdditiveScenesSwitcher(std::vector<std::string> scenes, ILoadSceneCommand& loadSceneCommand,
                                               IUnloadSceneCommand& unloadSceneCommand)
    : _loadSceneCommand(loadSceneCommand), _scenes(std::move(scenes)), _unloadSceneCommand(unloadSceneCommand) {
    CheckActiveScenes();
}

engine::Task<> AdditiveScenesSwitcher::SwitchAsync(std::string scene, engine::CancellationToken token, bool additive) {
    if (!CheckIsSupported(scene))
        co_return;
    if (scene == _activeScene) {
        engine::LogWarning("Attempt to switch to the same scene was detected. State: {}", scene);
        co_return;
    }
    // The unload gets no token, so a cancelled switch still waits for it before the load is asked
    // for.
    if (!_activeScene.empty() && !additive)
        co_await _unloadSceneCommand.ExecuteAsync(_activeScene);
    // A cancelled load also answers false and is logged as an error.
    if (co_await _loadSceneCommand.ExecuteAsync(scene, engine::LoadSceneMode::Additive, token))
        _activeScene = scene;
    else
        engine::LogError("Error during a scene switching. Scene: {}", scene);
}

engine::Task<> AdditiveScenesSwitcher::UnloadAsync(std::string scene, engine::CancellationToken) {
    if (!CheckIsSupported(scene))
        co_return;
    co_await _unloadSceneCommand.ExecuteAsync(scene);
    // After an additive switch from A to B, unloading A leaves B recorded, while unloading B
    // leaves none, although A is still loaded.
    if (scene == _activeScene)
        _activeScene.clear();
    co_await engine::Yield(engine::Phase::PostLateUpdate);
}

void AdditiveScenesSwitcher::CheckActiveScenes() {
    for (const std::string& scene : engine::LoadedScenes()) {
        // Unlisted scenes may be loaded as well, so they are skipped without the error that
        // `CheckIsSupported` would log.
        if (!IsListed(scene))
            continue;
        if (!_activeScene.empty())
            engine::LogError("To scenes that can't be loaded together are active. Scenes: {}, {}", scene, _activeScene);
        // The last one wins: with A and then B loaded, B is recorded.
        _activeScene = scene;
    }
}

bool AdditiveScenesSwitcher::IsListed(const std::string& scene) const {
    return std::find(_scenes.begin(), _scenes.end(), scene) != _scenes.end();
}

bool AdditiveScenesSwitcher::CheckIsSupported(const std::string& scene) const {
    const bool isListed = IsListed(scene);
    if (!isListed)
        engine::LogError("Attempt to switch to not supported scene was detected. Scene: {}", scene);
    return isListed;
}

} // namespace velmora
