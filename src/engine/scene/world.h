#pragma once

#include "engine/scene/scene_object.h"

namespace velmora::engine {

/// Owns the scene objects and runs their per-frame hooks. Internal to the scene layer: others use scenes.h.
class World final : public Object {
public:
    World();
    ~World() override;

    /// Puts an enabled component on the list for its start and updates.
    void List(Component& component);
    /// Runs the hooks and ends the lifetimes at once. The memory stays until `FreeDestroyed`, because a method of
    /// what was destroyed may still be running.
    void Destroy(std::vector<SceneObject*> objects);
    void Destroy(Component& component);
    void FreeDestroyed();

    /// Runs the hooks of a scene that was just read.
    void Activate(const std::vector<Component*>& components);
    /// Destroys the roots of that scene; those of no scene have the empty name.
    void Unload(const std::string& scene);

    /// Of scenes and templates.
    std::vector<Transform*> Roots;
    /// In the order of loading.
    std::vector<std::string> Scenes;
    std::vector<Ref<SceneObject>> Doomed;
    int ObjectCount = 0;

private:
    void Update();
    void LateUpdate();
    void Cleanup();
    void RunDestroyHooks(const std::vector<Component*>& components);
    void Bury(SceneObject& object);

    std::vector<Ref<Component>> _listed;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

} // namespace velmora::engine
