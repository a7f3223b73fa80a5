#pragma once

#include "engine/scene/scene_object.h"

namespace velmora::engine {

/// Builds authored objects without running their hooks. Internal to the scene layer; templates.h gives the format.
class ObjectLoader {
public:
    /// Builds the roots of the named scene, or with an empty name of a template. A fault leaves nothing behind.
    static std::vector<SceneObject*> Load(const std::vector<Json>& roots, const std::string& scene);
    /// The nearest object with this path of names, or null.
    static SceneObject* FindNear(SceneObject& from, std::string_view path);

private:
    struct Unread {
        Component* Target;
        const Json* Values;
        const std::string* Type;
    };

    void Build(const Json& json, Transform* parent);
    void Configure(SceneObject& object, const std::string& key, const Json& value);
    static void ReadFields(const Unread& component);

    std::string _scene;
    std::vector<SceneObject*> _roots;
    /// Fields are read last, when everything that they may refer to exists.
    std::vector<Unread> _unread;
};

} // namespace velmora::engine
