/*
 * Connects components to the type names used in authored data and to the state of the object that
 * owns them. One map holds the registered factories by class name, and `ObjectLoader` looks them
 * up there. Hooks follow from flags: once `CreateIfDue` has marked a component as created,
 * `SyncEnabled` compares whether it should run with `_running` and calls a hook only when they
 * differ.
 */
#include "engine/scene/component.h"

#include "engine/base/global.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace velmora::engine {
namespace {

// A function-local static is built on first use, so registrations from static initialisers in
// other source files find the map ready in whatever order they run.
std::map<std::string, ComponentFactory>& Factories() {
    static std::map<std::string, ComponentFactory> factories;
    return factories;
}

} // namespace

bool detail::RegisterComponent(TypeId type, ComponentFactory factory) {
    // Two types with one name leave a null entry, so that naming either is an error.
    const auto [entry, added] = Factories().emplace(type.Name(), factory);
    if (!added)
        entry->second = nullptr;
    return added;
}

ComponentFactory detail::FindComponentFactory(const std::string& name) {
    const auto entry = Factories().find(name);
    return entry == Factories().end() ? nullptr : entry->second;
}

Transform& Component::Transform() const {
    return _owner->Transform();
}

RectTransform& Component::RectTransform() const {
    return _owner->RectTransform();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncEnabled();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _owner && _owner->IsLive();
}

void Component::DestroyComponent() {
    Global<World>().Destroy(*this);
}

Lifetime Component::ActiveLifetime() {
    if (!_activeLifetime.IsAlive() && !_destroying && _owner->IsLive())
        _activeLifetime = Lifetime::Begin();
    return _activeLifetime;
}

void Component::CreateIfDue() {
    if (_created || _destroying || !_owner->IsLive())
        return;
    _created = true;
    RunGuarded([this] { OnCreate(); });
}

void Component::SyncEnabled() {
    const bool running = _created && IsActiveAndEnabled();
    if (running == _running)
        return;
    // Stored before the hook runs, so that a hook which calls `SetEnabled` is compared with the
    // new state.
    _running = running;
    if (running)
        Global<World>().List(*this);
    RunGuarded([&] { running ? OnEnable() : OnDisable(); });
}

} // namespace velmora::engine
