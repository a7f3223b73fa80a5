/*
 * Gives a scene its container in two steps. Loading creates the container, runs the installers and
 * injects components and bound instances; loaded then makes the eager objects, which can therefore
 * rely on injected components.
 */
#include "engine/inject/scene_context.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace velmora::engine {

VELMORA_COMPONENT(SceneContext);

SceneContext& SceneContext::Of(const std::string& scene) {
    // A context gets its container in OnSceneLoading, so until then its scene counts as not
    // loaded. A parent scene must therefore have come that far first.
    for (const SceneObject* root : RootObjectsOf(scene))
        if (const auto context = root->GetComponentInChildren<SceneContext>(); context && context->_container)
            return *context;
    throw InjectionError("The scene " + scene + " is not loaded, or has no context.");
}

void SceneContext::OnSceneLoading() {
    _container = std::make_unique<Container>(_parentScene.empty() ? nullptr : &Of(_parentScene).GetContainer());
    // Listed before anything is made: what injection clones into the scene is not injected.
    std::vector<Ref<IInjectable>> injectables;
    for (const SceneObject* root : RootObjectsOf(Owner().SceneName()))
        for (const auto& component : root->GetComponentsInChildren<IInjectable>())
            injectables.push_back(component);

    // Installers run before any injection, so a component can ask for what any of them binds.
    for (const auto& installer : Owner().GetComponentsInChildren<Installer>())
        installer->InstallBindings(*_container);
    PostInstallEvent.Raise();
    for (const auto& component : injectables)
        _container->Inject(*component);
    _container->InjectBoundInstances();
}

void SceneContext::OnSceneLoaded() {
    _container->CreateEager();
    PostResolveEvent.Raise();
}

} // namespace velmora::engine
