#pragma once

#include "core/ownership/base_actor.h"
#include "engine/inject/container.h"

#include <string>

namespace velmora {

/// Gets the actor that a scene binds. It clones nothing itself; a binding made with `FromClone` does.
class IGetActorCommand : public virtual engine::Object {
public:
    template <class TActor>
    engine::Ref<TActor> Execute(const std::string& instanceId = {}) {
        return Source().ResolveRef<TActor>(instanceId);
    }

private:
    virtual engine::Container& Source() const = 0;
};

class GetActorCommand final : public IGetActorCommand {
public:
    explicit GetActorCommand(engine::Container& container) : _container(container) {}

    /// Throws for no actor, and for one of a template.
    template <class TActor>
    static void CheckIsActorValid(const engine::Ref<TActor>& actor, const std::string& instanceId = {}) {
        CheckIsActorValid(actor.Get(), engine::TypeId::Of<TActor>(), instanceId);
    }

private:
    static void CheckIsActorValid(const IActor* actor, engine::TypeId contract, const std::string& instanceId);

    engine::Container& Source() const override { return _container; }

    engine::Container& _container;
};

} // namespace velmora
