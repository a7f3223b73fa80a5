/*
 * Builds object trees from authored JSON and resolves the references written in it. `Load` works
 * in two passes: `Build` makes each object, configures it and attaches its components, queuing
 * their values in `_unread`; then `ReadFields` fills them in, when a reference can already find
 * any object of the load. References go through `ResolveReference`, which either loads a template
 * or searches outwards with `FindNear`. An empty scene name marks the objects as a template's.
 */
#include "engine/scene/object_loader.h"

#include "engine/base/global.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace velmora::engine {
namespace {

struct AuthoredRect {
    std::optional<Vector2> Anchor, Pivot, Size;
    std::optional<Vector4> Anchors;
    Vector4 Inset{};
    Vector2 Position{};

    void Describe(Fields& f) {
        f("anchor", Anchor)("anchors", Anchors)("pivot", Pivot)("inset", Inset)("position", Position)("size", Size);
    }

    // Explicit `anchors` win. Without them, an `anchor` or a `size` pins both anchors to one
    // point, the centre by default, and with neither the rect stretches over its parent. The inset
    // is left, bottom, right, top, and shrinks the rect. With inset (10, 20, 30, 40) alone, `min`
    // is (10, 20) and `max` is (-30, -40), which gives the anchored position (-10, -10) and the
    // size delta (-40, -60): 160 by 40 in a parent of 200 by 100.
    void ApplyTo(RectTransform& rect) const {
        const Vector2 point = Anchor.value_or(Vector2(0.5f));
        const Vector4 anchors = Anchors.value_or(Anchor || Size ? Vector4(point, point) : Vector4(0, 0, 1, 1));
        const Vector2 pivot = Pivot.value_or(point);
        const Vector2 min(Inset.x, Inset.y), max(-Inset.z, -Inset.w);
        rect.SetLayout({anchors.x, anchors.y}, {anchors.z, anchors.w}, pivot, min + (max - min) * pivot + Position,
                       max - min + Size.value_or(Vector2(0)));
    }
};

struct Template {
    Ref<SceneObject> Root;

    static std::shared_ptr<Template> Load(const std::string& key) {
        return std::make_shared<Template>(Template{ObjectLoader::Load({AuthoredDocument(key)}, "").front()});
    }
};

/// Breadth first from `level` down. Two matches at one depth are an error, since either could be meant.
SceneObject* FindBelow(std::vector<Transform*> level, std::string_view path) {
    const size_t slash = path.find('/');
    while (!level.empty()) {
        SceneObject* found = nullptr;
        std::vector<Transform*> next;
        for (const Transform* transform : level) {
            next.insert(next.end(), transform->Children().begin(), transform->Children().end());
            if (transform->Owner().Name() != path.substr(0, slash))
                continue;
            // The rest of a path is searched at any depth below the match, not just among its
            // direct children: "A/B" also finds a B that is a grandchild of A. An A without such a
            // B doesn't end the search, which goes on to deeper levels.
            SceneObject* match =
                slash == path.npos ? &transform->Owner() : FindBelow(transform->Children(), path.substr(slash + 1));
            if (match && found)
                throw JsonError("both " + found->Path() + " and " + match->Path() + " are meant by this name");
            found = match ? match : found;
        }
        if (found)
            return found;
        level = std::move(next);
    }
    return nullptr;
}

} // namespace

SceneObject& LoadTemplate(const std::string& key) {
    return *LoadAsset<Template>(key)->Root;
}

// The object itself is tried before its components, and of several fitting components the first
// attached is taken. Without a scope only a template's key can be resolved, since "#" forms start
// from an object.
Object& detail::ResolveReference(const std::string& reference, Object* scope, TypeId type, bool (*accepts)(Object&)) {
    SceneObject* object = dynamic_cast<SceneObject*>(scope);
    if (!reference.starts_with('#'))
        object = &LoadTemplate(reference);
    else if (object && reference != "#")
        object = ObjectLoader::FindNear(*object, std::string_view(reference).substr(1));
    if (!object)
        throw JsonError("there is no object " + reference);
    if (accepts(*object))
        return *object;
    for (const auto& component : object->Components())
        if (accepts(*component))
            return *component;
    throw JsonError(object->Path() + " has no " + type.Name());
}

std::vector<SceneObject*> ObjectLoader::Load(const std::vector<Json>& roots, const std::string& scene) {
    ObjectLoader loader;
    loader._scene = scene;
    try {
        for (const Json& root : roots)
            loader.Build(root, nullptr);
        // `_unread` holds pointers to the values and type names, not copies, so the authored JSON
        // has to stay in place until this loop is done.
        for (const Unread& component : loader._unread)
            ReadFields(component);
    } catch (...) {
        // As templates they go without running a hook on half-read fields.
        for (SceneObject* root : loader._roots)
            for (Component* component : root->ComponentsInChildren())
                component->Owner()._template = true;
        Global<World>().Destroy(loader._roots);
        throw;
    }
    return loader._roots;
}

// Searches below `from`, then below each ancestor in turn, and last among the roots themselves. An
// ambiguous name throws at the first scope where it occurs, even if a wider one would have a
// single match.
SceneObject* ObjectLoader::FindNear(SceneObject& from, std::string_view path) {
    for (const Transform* scope = &from.Transform(); scope; scope = scope->Parent())
        if (SceneObject* found = FindBelow(scope->Children(), path))
            return found;
    Transform& root = from.Transform().Root();
    std::vector<Transform*> roots;
    // Objects of a scene also see the other roots of that scene, while a template sees no root but
    // its own.
    for (Transform* other : Global<World>().Roots)
        if (other == &root || (!from._template && other->Owner()._scene == root.Owner()._scene))
            roots.push_back(other);
    return FindBelow(std::move(roots), path);
}

void ObjectLoader::Build(const Json& json, Transform* parent) {
    const bool isRect = json.Find("rect");
    SceneObject& object = SceneObject::Make(
        json.Find("name") ? json["name"].AsText() : "Object",
        isRect ? detail::MakeComponent<RectTransform> : detail::MakeComponent<Transform>, parent, _scene.empty());
    if (!parent) {
        // Recorded before anything else can throw, so that `Load` can destroy a half-built tree.
        _roots.push_back(&object);
        object._scene = _scene;
        object._layer = isRect ? UILayer : DefaultLayer;
    }
    try {
        if (!json.IsObject())
            throw JsonError("expected an object");
        detail::ReadMembers(json, [&](const std::string& key, const Json& value) { Configure(object, key, value); });
    } catch (const JsonError& error) {
        throw error.Within(object.Path());
    }
    // Children come after the object's own members, because `SceneObject::Make` copies the layer
    // and the activity from the parent at that moment. They are built outside the `try`, so an
    // error gets the path of the object at fault once and isn't wrapped again by each ancestor.
    if (const Json* children = json.Find("children"))
        for (const Json& child : children->Items())
            Build(child, &object.Transform());
}

void ObjectLoader::Configure(SceneObject& object, const std::string& key, const Json& value) {
    const auto vector = [&](Vector3 initial) {
        Codec<Vector3>::Read(value, initial, {});
        return initial;
    };
    if (key == "active") {
        object._activeSelf = value.AsBool();
        // Only ever clears the flag: an object with `active` true under an inactive parent stays
        // inactive in the hierarchy.
        object._activeInHierarchy &= object._activeSelf;
    } else if (key == "layer") {
        object._layer = LayerNamed(value.AsText());
    } else if (key == "position") {
        object.Transform().SetLocalPosition(vector(Vector3(0)));
    } else if (key == "rotation") {
        object.Transform().SetLocalEulerAngles(vector(Vector3(0)));
    } else if (key == "scale") {
        object.Transform().SetLocalScale(vector(Vector3(1)));
    } else if (key == "rect") {
        FromJson<AuthoredRect>(value, JsonForm::Authored).ApplyTo(object.RectTransform());
    } else if (key == "components") {
        detail::ReadMembers(value, [&](const std::string& type, const Json& values) {
            const ComponentFactory factory = detail::FindComponentFactory(type);
            if (!factory)
                throw JsonError("no component type, or more than one, has this name");
            // An array attaches one component of the type per element; any other value counts as a
            // list of one.
            for (const Json& one : values.IsArray() ? std::span(values.Items()) : std::span(&values, 1))
                _unread.push_back({&object.Attach(factory), &one, &type});
        });
    } else if (key != "name" && key != "children") {
        throw JsonError("unknown key");
    }
}

void ObjectLoader::ReadFields(const Unread& component) {
    SceneObject& object = component.Target->Owner();
    try {
        bool enabled = true;
        // `enabled` is added to the component's own fields here, so a type needn't list it in
        // `Describe`. Passing the object as scope lets "#" references start from it.
        Fields::Of (*component.Target)("enabled", enabled).Read(*component.Values, {JsonForm::Authored, &object});
        // The component isn't created yet, so this sets the flag without running `OnDisable`.
        if (!enabled)
            component.Target->SetEnabled(false);
    } catch (const JsonError& error) {
        throw error.Within(*component.Type).Within(object.Path());
    }
}

} // namespace velmora::engine
