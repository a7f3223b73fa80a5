#pragma once

#include "engine/base/ref.h"
#include "engine/serial/fields.h"

#include <memory>

namespace velmora::engine {

class Component;
class RectTransform;
class SceneObject;
class Transform;

using ComponentFactory = std::unique_ptr<Component> (*)();

/// A behaviour of a scene object, which owns it. Others hold a `Ref`.
///
/// A component lists its authored fields in `Describe` (after those of its base), and is registered under its class
/// name with `VELMORA_COMPONENT` in its source file. The constructor runs before it has an object or field values.
/// The hooks of a template never run. A hook's failure is logged.
class Component : public virtual Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *_owner; }
    engine::Transform& Transform() const;
    /// Throws when the object is not a rect.
    engine::RectTransform& RectTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled, on an object that is active in the hierarchy and no template.
    bool IsActiveAndEnabled() const;

    /// Destroys this component alone, at once; safe inside its own hooks.
    void DestroyComponent();

    virtual void Describe(Fields&) {}

    /// Lasts until the object is next deactivated, and has ended while it is inactive. See routine.h.
    Lifetime ActiveLifetime();

protected:
    /// Once, when the object is first active, enabled or not. Of objects activated together, all are created before
    /// any is enabled, children before their parents.
    virtual void OnCreate() {}
    /// Inside the call that makes it active and enabled, parents before their children.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Also for an object that never was active. Everything destroyed with it is still alive.
    virtual void OnDestroy() {}
    /// After `OnDestroy`: for a base class whose clean-up must not depend on what derived classes do.
    virtual void OnAfterDestroy() {}

    // For the components of a scene file: before any of them is created, and after all have been enabled.
    virtual void OnSceneLoading() {}
    virtual void OnSceneLoaded() {}

    // Only while active and enabled. These run in the middle of a change: note it, and leave the hierarchy alone.
    /// The object moved, turned or was scaled in the world. A rect hears of an ancestor's move only if its own place in
    /// the world has been read since the last one.
    virtual void OnTransformChanged() {}
    /// The object's rect has another size or pivot.
    virtual void OnRectChanged() {}
    /// The object or one of its ancestors has another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// A child's rect has another size or pivot.
    virtual void OnChildResized() {}

private:
    friend class SceneObject;
    friend class World;
    friend class engine::Transform;
    friend class engine::RectTransform;

    // Override these like the others. The versions here take the component off the list, so that only those that
    // update cost anything; being private, they cannot be called by mistake.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    void CreateIfDue();
    void SyncEnabled();

    SceneObject* _owner = nullptr;
    ComponentFactory _factory = nullptr;
    Lifetime _activeLifetime;
    bool _enabled = true;
    bool _created = false, _running = false, _started = false, _destroying = false;
    bool _updates = true, _lateUpdates = true, _listed = false;
};

namespace detail {

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

bool RegisterComponent(TypeId type, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory FindComponentFactory(const std::string& name);
/// The object or component that an authored reference names, among those that `accepts` takes.
Object& ResolveReference(const std::string& reference, Object* scope, TypeId type, bool (*accepts)(Object&));

} // namespace detail

/// An authored reference is "#" for the component's own object, "#Name" or "#Parent/Name" for the nearest object named
/// so (descendants first, then further out), or a template's key. It yields that object or its component of type `T`.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool Required = true;

    static void Read(const Json& json, Ref<T>& value, const ReadContext& context) {
        const auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value =
            json.IsNull()
                ? nullptr
                : dynamic_cast<T*>(&detail::ResolveReference(json.AsText(), context.Scope, TypeId::Of<T>(), accepts));
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (const auto clone = clones.find(value.Get()); clone != clones.end())
            value = dynamic_cast<T*>(clone->second);
    }
};

} // namespace velmora::engine

/// Lets authored data name the component type. Goes in its source file, inside its namespace.
#define VELMORA_COMPONENT(Type)                                                                                        \
    [[maybe_unused]] static const bool registered##Type = ::velmora::engine::detail::RegisterComponent(                \
        ::velmora::engine::TypeId::Of<Type>(), ::velmora::engine::detail::MakeComponent<Type>)
