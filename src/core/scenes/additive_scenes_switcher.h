#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

#include <string>
#include <vector>

namespace velmora {

class ILoadSceneCommand;
class IUnloadSceneCommand;

/// Keeps track of which of a fixed list of scenes is the active one. A request that makes no sense is logged and
/// completes normally.
class AdditiveScenesSwitcher final : public virtual engine::Object {
public:
    AdditiveScenesSwitcher(std::vector<std::string> scenes, ILoadSceneCommand& loadSceneCommand,
                           IUnloadSceneCommand& unloadSceneCommand);

    /// With `additive`, the scene that was active stays loaded.
    engine::Task<> SwitchAsync(std::string scene, engine::CancellationToken token, bool additive = false);
    /// Cannot be cancelled. If it was the active scene, none is afterwards, so that it can be switched to again.
    engine::Task<> UnloadAsync(std::string scene, engine::CancellationToken token);

private:
    void CheckActiveScenes();
    bool IsListed(const std::string& scene) const;
    bool CheckIsSupported(const std::string& scene) const;

    ILoadSceneCommand& _loadSceneCommand;
    std::vector<std::string> _scenes;
    IUnloadSceneCommand& _unloadSceneCommand;
    /// Empty for none.
    std::string _activeScene;
};

} // namespace velmora
