#pragma once

#include "engine/base/event.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace velmora::engine {

/// Adds bindings to its scene's container. Its authored fields name the templates, assets and scene objects to bind.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Holds a scene's container. When the scene loads, it runs the installers on its own object and below it, in order,
/// and injects the scene's components; these are then created and enabled, and the eager bindings made.
///
/// Authored: "parent", the name of a loaded scene whose container is the parent of this one.
class SceneContext final : public Component {
public:
    Event<> PostInstallEvent;
    Event<> PostResolveEvent;

    /// The context of a loaded scene; throws when there is none.
    static SceneContext& Of(const std::string& scene);

    Container& GetContainer() const { return *_container; }

    void Describe(Fields& f) override { f("parent", _parentScene); }

private:
    void OnSceneLoading() override;
    void OnSceneLoaded() override;

    std::string _parentScene;
    std::unique_ptr<Container> _container;
};

} // namespace velmora::engine
