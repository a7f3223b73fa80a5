/*
 * Drives the components' frame hooks and ends the lives of components and objects. `List` enters a
 * component, `Update` starts and updates it, and `LateUpdate` drops those with nothing left to
 * run. Destruction has two steps: hooks run and lifetimes end at once, while the memory waits in
 * `_destroyed` until `FreeDestroyed`, so plain pointers on the stack stay readable meanwhile.
 */
#include "engine/scene/world.h"

#include "engine/async/frame_loop.h"
#include "engine/async/task_state.h"
#include "engine/log/log.h"

#include <algorithm>

namespace velmora::engine {

World::World() {
    PhaseEvent(Phase::Update).Add(this, &World::Update);
    PhaseEvent(Phase::LateUpdate).Add(this, &World::LateUpdate);
    PhaseEvent(Phase::Cleanup).Add(this, &World::Cleanup);
}

World::~World() {
    // No destroy hooks run here; `Bury` leaves `Roots` as it is, so the loop may walk it directly.
    for (Transform* root : Roots)
        Bury(root->Owner());
    FreeDestroyed();
}

void World::List(Component& component) {
    // The flag keeps a component from being listed twice.
    if (!std::exchange(component._listed, true))
        _listed.emplace_back(component);
}

// Hooks enable further components as they run, so these loops go by index and hold nothing across a call.
void World::Update() {
    // `_started` is set before the call, so `OnStart` is not repeated. A component that a hook
    // lists during this loop is still started in it.
    for (size_t i = 0; i < _listed.size(); ++i)
        if (Component* c = _listed[i].Get(); c && c->_running && !std::exchange(c->_started, true))
            RunGuarded([c] { c->OnStart(); });
    // A component first enabled by an `OnUpdate` is not started yet, so it is passed over until
    // the next frame.
    for (size_t i = 0; i < _listed.size(); ++i)
        if (Component* c = _listed[i].Get(); c && c->_running && c->_started && c->_updates)
            RunGuarded([c] { c->OnUpdate(); });
}

void World::LateUpdate() {
    for (size_t i = 0; i < _listed.size(); ++i)
        if (Component* c = _listed[i].Get(); c && c->_running && c->_started && c->_lateUpdates)
            RunGuarded([c] { c->OnLateUpdate(); });
    // The inner assignment keeps `_listed` true to the list, so that `List` can enter a dropped
    // component again. One with neither update hook goes after its start.
    std::erase_if(_listed, [](const Ref<Component>& c) {
        return !c || !(c->_listed = c->_running && (!c->_started || c->_updates || c->_lateUpdates));
    });
}

void World::Cleanup() {
    // Destroy hooks may doom further objects, so each round takes the whole list and the loop
    // repeats until none are added.
    while (!Doomed.empty())
        for (const Ref<SceneObject>& object : std::exchange(Doomed, {}))
            if (object)
                Destroy({object.Get()});
    FreeDestroyed();
}

void World::Destroy(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](const SceneObject* object) { return object->_destroying; });
    // Disable hooks come first, while children can still be moved out of the way.
    for (SceneObject* object : objects)
        object->SetActive(false);
    // Again, as the disable hooks may have destroyed some of these.
    std::erase_if(objects, [](const SceneObject* object) { return object->_destroying; });

    std::vector<Component*> components;
    for (SceneObject* object : objects)
        object->CollectComponents(components);
    // Marks every owner before the first destroy hook, so `SetParent` no longer moves anything out
    // of the doomed trees.
    for (Component* component : components)
        component->_owner->_destroying = true;
    RunDestroyHooks(components);
    for (SceneObject* object : objects) {
        // A hook may have destroyed an ancestor, and this object with it.
        if (!object->GetLifetime().IsAlive())
            continue;
        // Just the top is unlinked; its descendants stay linked for `Bury` to walk.
        object->_transform->Detach();
        Bury(*object);
    }
}

void World::Destroy(Component& component) {
    if (component._destroying)
        return;
    RunDestroyHooks({&component});
    component.EndLifetime();
    auto& siblings = component._owner->_components;
    // Looked up after the hooks, which may have changed the vector.
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
    _destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

// Works in passes: all components are marked, then all are synced, and only then does the first
// `OnDestroy` run. One already marked is not due again, and those of templates are marked without
// any hooks.
void World::RunDestroyHooks(const std::vector<Component*>& components) {
    std::vector<Component*> due;
    for (Component* component : components) {
        component->_activeLifetime.End();
        if (!std::exchange(component->_destroying, true) && !component->_owner->_template)
            due.push_back(component);
    }
    for (Component* component : due)
        component->SyncEnabled();
    for (Component* component : due) {
        RunGuarded([component] { component->OnDestroy(); });
        RunGuarded([component] { component->OnAfterDestroy(); });
    }
}

// Ends the lifetimes of a whole tree, children first, and passes its objects to `_destroyed`. It
// runs no hooks and must reach each object once.
void World::Bury(SceneObject& object) {
    for (Transform* child : object._transform->Children())
        Bury(child->Owner());
    object._destroying = true;
    for (const auto& component : object._components) {
        component->EndLifetime();
        component->_activeLifetime.End();
    }
    object.EndLifetime();
    _destroyed.emplace_back(&object);
    --ObjectCount;
}

void World::FreeDestroyed() {
    // Destructors may add to the list, hence the loop and the exchange.
    while (!_destroyed.empty()) {
        // The locals of a routine may point into its object, so the routines go first.
        TaskState::StopOrphans();
        (void)std::exchange(_destroyed, {});
    }
}

// These hooks are not guarded: an exception ends the activation and reaches `LoadScene`, which
// unloads the scene. Components destroyed by an earlier hook are skipped.
void World::Activate(const std::vector<Component*>& components) {
    const auto run = [&](void (Component::*hook)()) {
        for (Component* component : components)
            if (!component->_destroying)
                (component->*hook)();
    };
    run(&Component::OnSceneLoading);
    SceneObject::RunActivationHooks(components);
    run(&Component::OnSceneLoaded);
}

void World::Unload(const std::string& scene) {
    // The name goes first, so hooks already see the scene as unloaded.
    std::erase(Scenes, scene);
    // Hooks may leave new roots behind.
    while (true) {
        std::vector<SceneObject*> objects;
        for (const Transform* root : Roots)
            if (SceneObject& object = root->Owner(); object._scene == scene && !object._template && !object._destroying)
                objects.push_back(&object);
        if (objects.empty())
            return;
        Destroy(std::move(objects));
    }
}

} // namespace velmora::engine
