/*
 * Makes, clones, activates and destroys scene objects, each of which owns its components and has
 * exactly one transform that links it into the hierarchy. `Make` is the common way in for new
 * objects and runs no hooks. Activation always takes two steps: flags are settled for the whole
 * subtree, then `RunActivationHooks` creates and enables the components collected. Lists of
 * components are depth first, with an object's own components before those of its children, and
 * both activation and cloning depend on that order.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/screen.h"
#include "engine/scene/world.h"

namespace velmora::engine {
namespace {

// Depth first, so a match deep under the first sibling wins over a later sibling. An object that
// isn't live is skipped along with everything below it.
SceneObject* FindLive(const std::vector<Transform*>& siblings, std::string_view name) {
    for (const Transform* transform : siblings) {
        SceneObject& object = transform->Owner();
        if (!object.IsLive())
            continue;
        if (SceneObject* found = object.Name() == name ? &object : FindLive(transform->Children(), name))
            return found;
    }
    return nullptr;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, engine::Transform* parent) {
    return Make(std::move(name), detail::MakeComponent<engine::Transform>, parent, false);
}

SceneObject& SceneObject::CreateRect(std::string name, engine::Transform* parent) {
    SceneObject& object = Make(std::move(name), detail::MakeComponent<engine::RectTransform>, parent, false);
    if (!parent)
        object._layer = UILayer;
    return object;
}

SceneObject& SceneObject::Make(std::string name, ComponentFactory transform, engine::Transform* parent,
                               bool isTemplate) {
    if (parent && parent->Owner()._destroying)
        throw InvalidOperation(name + " cannot be made under " + parent->Owner().Name() + ", which is destroyed.");
    World& world = Global<World>();
    // The world frees the objects that it reaches from its roots.
    SceneObject& object = *new SceneObject;
    ++world.ObjectCount;
    object._name = std::move(name);
    object._template = isTemplate;
    // A child takes its parent's layer and activity once, here; a later `SetLayer` on the parent
    // doesn't reach it.
    if (parent) {
        object._layer = parent->Owner()._layer;
        object._activeInHierarchy = parent->Owner()._activeInHierarchy;
    } else if (!isTemplate && !world.Scenes.empty()) {
        object._scene = world.Scenes.front();
    }
    // The transform has to be the first component, because `Attach` recognises it by `_transform`
    // still being null. Only then can it be put under the parent, and `FollowParent` comes last
    // since a rect is computed from its parent's.
    object._transform = &static_cast<engine::Transform&>(object.Attach(transform));
    object._transform->Attach(parent);
    object._transform->FollowParent();
    return object;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    return FindLive(Global<World>().Roots, name);
}

std::string SceneObject::Path() const {
    return _transform->Parent() ? _transform->Parent()->Owner().Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer && IsLive())
        MarkPictureChanged();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    if (const engine::Transform* parent = _transform->Parent())
        parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags first, so that every hook sees the final state, and may change it again.
    std::vector<Component*> affected;
    UpdateActivityFlags(affected);
    RunActivationHooks(affected);
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected) {
    const engine::Transform* parent = _transform->Parent();
    const bool active = _activeSelf && (!parent || parent->Owner()._activeInHierarchy);
    // An unchanged flag ends the descent, as nothing below can have changed either: a child that
    // is itself switched off keeps its subtree inactive when the parent is activated.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components) {
        // Ends the routines tied to the old activation. `Component::ActiveLifetime` begins a new
        // lifetime when next asked on a live object.
        component->_activeLifetime.End();
        affected.push_back(component.get());
    }
    for (engine::Transform* child : _transform->Children())
        child->Owner().UpdateActivityFlags(affected);
}

// For an object A with components a1 and a2 and a child B with b1, the list is a1, a2, b1. They
// are created in the order b1, a1, a2 and enabled in the order a1, a2, b1.
void SceneObject::RunActivationHooks(const std::vector<Component*>& components) {
    // The list is depth first. Walking it backwards object by object puts children before their parents, and keeps the
    // order of the components on each.
    for (size_t end = components.size(), begin = end; end > 0; end = begin) {
        while (begin > 0 && components[begin - 1]->_owner == components[end - 1]->_owner)
            --begin;
        for (size_t i = begin; i < end; ++i)
            components[i]->CreateIfDue();
    }
    for (Component* component : components)
        component->SyncEnabled();
}

RectTransform& SceneObject::RectTransform() const {
    if (engine::RectTransform* rect = _transform->AsRect())
        return *rect;
    ThrowMissingComponent(TypeId::Of<engine::RectTransform>());
}

// Runs no hooks; the caller has to see to `CreateIfDue` and `SyncEnabled`.
Component& SceneObject::Attach(ComponentFactory factory) {
    if (_destroying)
        throw InvalidOperation("No component can be added to " + _name + ", which is destroyed.");
    Component& component = *_components.emplace_back(factory());
    component._owner = this;
    component._factory = factory;
    // A transform has no hooks to run.
    component._destroying = !_transform;
    return component;
}

std::vector<Component*> SceneObject::ComponentsInChildren() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components)
        components.push_back(component.get());
    for (const engine::Transform* child : _transform->Children())
        child->Owner().CollectComponents(components);
}

SceneObject& SceneObject::Clone(engine::Transform* parent) const {
    // A clone placed inside the original would join the children that `CloneStructure` is still
    // walking, and be cloned in turn without end.
    if (parent && parent->IsWithin(*_transform))
        throw InvalidOperation(_name + " cannot be cloned into itself.");
    CloneMap clones;
    SceneObject& clone = CloneStructure(parent, clones);
    // The copies were attached in the order of the originals, so equal indices in the two lists
    // belong together.
    const std::vector<Component*> originals = ComponentsInChildren(), copies = clone.ComponentsInChildren();
    for (size_t i = 0; i < copies.size(); ++i) {
        const Fields fields = Fields::Of(*copies[i]);
        fields.CopyFrom(Fields::Of(*originals[i]));
        // Runs once the whole structure exists. References to objects or components within the
        // original tree now point at their clones, while those to anything outside are left as
        // copied.
        fields.Remap(clones);
    }
    // Last, so that hooks see complete field values. Where the clone isn't live, nothing is
    // created or enabled.
    RunActivationHooks(copies);
    return clone;
}

SceneObject& SceneObject::CloneStructure(engine::Transform* parent, CloneMap& clones) const {
    // Always made as a real object, even from a template, which is how a template becomes an
    // instance. The original's factory makes a rect from a rect.
    SceneObject& clone = Make(_name, _transform->_factory, parent, false);
    clone._layer = _layer;
    clone._activeSelf = _activeSelf;
    clone._activeInHierarchy &= _activeSelf;
    engine::Transform& transform = *clone._transform;
    // Copied before `SetLayout`, which works out x and y itself but keeps the z it finds. The
    // layout in turn has to be set before the children are cloned, since theirs is computed from
    // it.
    transform._localPosition = _transform->_localPosition;
    transform._localRotation = _transform->_localRotation;
    transform._localScale = _transform->_localScale;
    if (const engine::RectTransform* rect = _transform->AsRect())
        transform.AsRect()->SetLayout(rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition(),
                                      rect->SizeDelta());

    clones[this] = &clone;
    for (const auto& component : _components) {
        // `Make` has already given the clone its transform, so that one is paired up and not
        // attached a second time.
        Component& copy = component.get() == _transform ? transform : clone.Attach(component->_factory);
        copy._enabled = component->_enabled;
        clones[component.get()] = &copy;
    }
    for (const engine::Transform* child : _transform->Children())
        child->Owner().CloneStructure(&transform, clones);
    return clone;
}

// Queues the object with the world and leaves it intact for now; the flag keeps a repeated call
// from queuing it twice. `DestroyImmediate` bypasses the queue.
void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true))
        Global<World>().Doomed.emplace_back(this);
}

void SceneObject::DestroyImmediate() {
    Global<World>().Destroy({this});
}

void SceneObject::ThrowMissingComponent(TypeId type) const {
    throw MissingObject(Path() + " has no " + type.Name());
}

} // namespace velmora::engine
