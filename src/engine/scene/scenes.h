#pragma once

#include "engine/async/task.h"

#include <memory>
#include <string>
#include <vector>

/// A scene is a file of assets/scenes/ that holds {"objects": […]}, in the format of templates.h. The scene
/// "ChooseGallery" is the file choose_gallery.json.
namespace velmora::engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

struct SceneLoad {
    /// 0.9 when the scene has been read, and 1 a frame later, when it has been activated.
    float Progress = 0;
    /// Carries the failure of a load that could not be finished.
    Task<> Completion;
};

/// Reads and activates a scene at once, beside those that are loaded; its components start in the next update.
/// A scene that is loaded stays as it is. A fault throws and leaves nothing of the scene behind.
void LoadScene(const std::string& name);
/// The same, over the next two frames. `Single` first unloads all other scenes.
std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode);
void UnloadScene(const std::string& name);
Task<> UnloadSceneAsync(std::string name);

bool IsSceneLoaded(const std::string& name);
/// In the order of loading.
std::vector<std::string> LoadedScenes();
/// The roots of all scenes, and of none; no templates.
std::vector<SceneObject*> RootObjects();
std::vector<SceneObject*> RootObjectsOf(const std::string& scene);
/// Templates count too.
int SceneObjectCount();

} // namespace velmora::engine
