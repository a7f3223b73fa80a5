/*
 * Loads a template, clones it and looks among the clone's components for the actor of the wanted
 * type. The actor found takes over the asset handler; without one, both the clone and the handler
 * are given up.
 */
#include "core/commands/instantiate_actor_command.h"

#include "core/assets/asset_loader.h"
#include "engine/log/log.h"

namespace velmora {

engine::Task<engine::Ref<IActor>> InstantiateActorCommand::LoadActorAsync(engine::TypeId concreteType,
                                                                          std::string assetId, std::string assetGroup,
                                                                          engine::CancellationToken token) {
    const std::string typeName = concreteType.Name();
    const auto handler = co_await _assetLoader.LoadAsync<engine::SceneObject>(assetId, assetGroup, token);
    // Null stands for a failed and for a cancelled load alike, so both are logged here and answer
    // an empty reference.
    if (!handler) {
        engine::LogWarning("Actor was not loaded. AssetId: {}, AssetGroup: {}, ActorType: {}", assetId, assetGroup,
                           typeName);
        co_return nullptr;
    }

    engine::SceneObject& clone = handler->Asset().Clone();
    for (const auto& component : clone.Components()) {
        // Compares the names of the actual types, so a class derived from the wanted one does not
        // match.
        if (auto* actor = dynamic_cast<IActor*>(component.get());
            actor && engine::TypeName(typeid(*actor)) == typeName) {
            actor->AddOwnership(handler);
            co_return actor;
        }
    }
    // No actor was found to own the handler, so it is disposed here, and the clone would otherwise
    // stay in the scene.
    clone.Destroy();
    handler->Dispose();
    throw engine::InvalidOperation("Couldn't find actor in the loaded object. ActorType:" + typeName +
                                   ", AssetId:" + assetId + ", AssetGroup: " + assetGroup);
}

} // namespace velmora
