#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::engine {

/// A named thing in a scene, or in a template: a transform, components and children. The scene owns it. Keep a `Ref`
/// to hold on to it; a plain reference is good until the frame's next `Cleanup` phase, even across a destruction.
class SceneObject final : public virtual Object {
public:
    /// A new active object on its parent's layer. A root joins the scene that was loaded first.
    static SceneObject& Create(std::string name, engine::Transform* parent = nullptr);
    static SceneObject& CreateRect(std::string name, engine::Transform* parent = nullptr);
    /// The first object of a scene with this name that is active in the hierarchy.
    static Ref<SceneObject> Find(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Belongs to no scene: never drawn or hit, and its hooks never run.
    bool IsTemplate() const { return _template; }
    /// Empty when it belongs to none.
    const std::string& SceneName() const { return _transform->Root().Owner()._scene; }
    /// Takes a root out of its scene, so that it stays until the module is destroyed.
    void KeepAcrossScenes() { _scene.clear(); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Active in the hierarchy, and no template.
    bool IsLive() const { return _activeInHierarchy && !_template; }
    /// The hooks of all that this affects run inside the call.
    void SetActive(bool active);

    engine::Transform& Transform() const { return *_transform; }
    /// Throws when the object is not a rect.
    engine::RectTransform& RectTransform() const;

    /// On an active object, the creation and enable hooks run inside the call.
    template <class T>
    T& AddComponent() {
        T& component = static_cast<T&>(Attach(detail::MakeComponent<T>));
        RunActivationHooks({&component});
        return component;
    }
    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // `T` may be an interface. The searches start with this object, go depth first and include inactive objects.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// Like `GetComponent`, but throws when there is none.
    template <class T>
    T& RequireComponent() const {
        if (const Ref<T> component = GetComponent<T>())
            return *component;
        ThrowMissingComponent(TypeId::Of<T>());
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_transform->Parent() ? own : _transform->Parent()->Owner().GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        for (Component* component : ComponentsInChildren())
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInChildren())
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }
    std::vector<Component*> ComponentsInChildren() const;

    /// A deep copy in the scene, with the same name, local values and own active flag. Described fields are copied,
    /// and references that point inside the original point inside the copy; nothing else is, event handlers included.
    /// The hooks of an active copy run inside the call.
    SceneObject& Clone(engine::Transform* parent = nullptr) const;

    /// Destroys it, with the children that it has by then, in the next `Cleanup` phase. Harmless when repeated.
    void Destroy();
    void DestroyImmediate();

private:
    friend class Component;
    friend class ObjectLoader;
    friend class World;
    friend class engine::Transform;

    SceneObject() = default;
    static SceneObject& Make(std::string name, ComponentFactory transform, engine::Transform* parent, bool isTemplate);
    static void RunActivationHooks(const std::vector<Component*>& components);

    Component& Attach(ComponentFactory factory);
    SceneObject& CloneStructure(engine::Transform* parent, CloneMap& clones) const;
    void CollectComponents(std::vector<Component*>& components) const;
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissingComponent(TypeId type) const;

    std::string _name;
    /// Counts only on a root; empty for none.
    std::string _scene;
    int _layer = DefaultLayer;
    bool _template = false, _activeSelf = true, _activeInHierarchy = true, _doomed = false, _destroying = false;
    engine::Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

/// Clones the object that `original` is on, and answers the copy of that component.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    if constexpr (std::same_as<T, SceneObject>)
        return original->Clone(parent);
    else
        return dynamic_cast<Component&>(*original).Owner().Clone(parent).template GetComponent<T>();
}

} // namespace velmora::engine
