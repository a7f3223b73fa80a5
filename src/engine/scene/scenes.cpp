/*
 * Turns a scene's name into an asset key, builds the objects of its file and hands them to the
 * `World`, whose `Scenes` and `Roots` are the one record of what is loaded. The asynchronous forms
 * wait for frames and then call the immediate ones. The queries at the end read the same lists.
 */
#include "engine/scene/scenes.h"

#include "engine/async/wait.h"
#include "engine/base/global.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace velmora::engine {
namespace {

struct SceneFile {
    std::vector<Json> Objects;

    void Describe(Fields& f) { f("objects", Objects); }
};

// "ChooseGallery" gives "scenes/choose_gallery": a capital gets an underscore before it unless it
// follows a slash. Capitals in a row are split too, so "UIRoot" gives "scenes/u_i_root".
std::string SceneKey(const std::string& name) {
    std::string key = "scenes/";
    for (char letter : name) {
        const bool capital = letter >= 'A' && letter <= 'Z';
        if (capital && key.back() != '/')
            key += '_';
        key += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return key;
}

// `watched` is weak because the `SceneLoad` holds this routine's task in `Completion`; a shared
// pointer here would make the two own each other.
Task<> LoadOverFrames(std::string name, LoadSceneMode mode, std::weak_ptr<SceneLoad> watched) {
    const auto report = [&](float progress) {
        if (const auto load = watched.lock())
            load->Progress = progress;
    };
    co_await NextFrame();
    // A throw here comes before `Single` has unloaded anything, and leaves the progress at 0.
    AssetFile(SceneKey(name) + ".json");
    report(0.9f);
    co_await NextFrame();
    if (mode == LoadSceneMode::Single) {
        // Walks a copy, newest scene first, since each unload erases from `World::Scenes`. `name`
        // itself may be among them, so `Single` loads it afresh where `Additive` leaves it alone.
        const std::vector<std::string> loaded = LoadedScenes();
        std::for_each(loaded.rbegin(), loaded.rend(), UnloadScene);
    }
    LoadScene(name);
    report(1);
}

template <class Filter>
std::vector<SceneObject*> Roots(Filter filter) {
    std::vector<SceneObject*> roots;
    for (const Transform* root : Global<World>().Roots)
        if (!root->Owner().IsTemplate() && filter(root->Owner()))
            roots.push_back(&root->Owner());
    return roots;
}

} // namespace

void LoadScene(const std::string& name) {
    if (IsSceneLoaded(name))
        return;
    const std::string key = SceneKey(name);
    std::vector<Component*> components;
    try {
        const auto file = FromJson<SceneFile>(AuthoredDocument(key), JsonForm::Authored);
        for (const SceneObject* root : ObjectLoader::Load(file.Objects, name))
            for (Component* component : root->ComponentsInChildren())
                components.push_back(component);
    } catch (const JsonError& error) {
        throw JsonError("in " + key + ": " + error.what());
    }
    World& world = Global<World>();
    // Listed before activation, so a hook that asks sees the scene as loaded, and one that loads
    // it again returns at once.
    world.Scenes.push_back(name);
    try {
        world.Activate(components);
    } catch (...) {
        // Takes the name off the list again and destroys the roots already built.
        world.Unload(name);
        throw;
    }
}

std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->Completion = LoadOverFrames(std::move(name), mode, load);
    return load;
}

void UnloadScene(const std::string& name) {
    if (IsSceneLoaded(name))
        Global<World>().Unload(name);
}

Task<> UnloadSceneAsync(std::string name) {
    // `name` is a copy, as the caller's string may be gone after the wait.
    co_await NextFrame();
    UnloadScene(name);
}

bool IsSceneLoaded(const std::string& name) {
    const std::vector<std::string>& scenes = Global<World>().Scenes;
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

std::vector<std::string> LoadedScenes() {
    return Global<World>().Scenes;
}

std::vector<SceneObject*> RootObjects() {
    return Roots([](const SceneObject&) { return true; });
}

std::vector<SceneObject*> RootObjectsOf(const std::string& scene) {
    return Roots([&](const SceneObject& root) { return root.SceneName() == scene; });
}

int SceneObjectCount() {
    return Global<World>().ObjectCount;
}

} // namespace velmora::engine
