/*
 * Rejects an actor reference that is null or belongs to a template, with a message that points to
 * the bindings.
 */
#include "core/commands/get_actor_command.h"

#include "engine/base/errors.h"

namespace velmora {

void GetActorCommand::CheckIsActorValid(const IActor* actor, engine::TypeId contract, const std::string& instanceId) {
    if (!actor)
        throw engine::InvalidOperation("Null instance of game actor. Check binding settings. Actor: " +
                                       contract.Name() + (instanceId.empty() ? "" : ", InstanceId: " + instanceId));
    // Must follow the null test, as it dereferences the actor. With an object at hand, the message
    // can name its actual type instead of the contract.
    if (const engine::SceneObject& object = actor->Transform().Owner(); object.IsTemplate())
        throw engine::InvalidOperation("Attempt to catch the actor from the template. Check binding settings. Actor: " +
                                       engine::TypeName(typeid(*actor)) + ", Template: " + object.Name());
}

} // namespace velmora
