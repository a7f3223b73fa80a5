#pragma once

#include "core/ownership/base_actor.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/inject/container.h"

#include <string>

namespace velmora {

class IAssetLoader;

/// Clones the template that is bound for an actor type (with `FromInstance`). The clone is the scene's, is as active
/// as the template, and is not injected. The answer is empty if the clone has no such component.
///
///     _view = _instantiateActorCommand.Execute<IConfirmationPopupView>();
class IInstantiateActorCommand : public virtual engine::Object {
public:
    /// The clone has no parent.
    template <class TActor>
    engine::Ref<TActor> Execute(const std::string& instanceId = {}) {
        return engine::Instantiate(Source().ResolveRef<TActor>(instanceId));
    }

    template <class TActor>
    engine::Ref<TActor> Execute(const IActor& parent, bool worldPositionStays, const std::string& instanceId = {}) {
        engine::Ref<TActor> actor = Execute<TActor>(instanceId);
        if (actor)
            actor->SetParent(&parent.Transform(), worldPositionStays);
        return actor;
    }

    /// Clones the template with the key `assetId`, and answers its component of the type bound for `TActor`. Empty
    /// when the template cannot be loaded or the token is cancelled meanwhile.
    template <class TActor>
    engine::Task<engine::Ref<TActor>> ExecuteAsync(std::string assetId, std::string assetGroup,
                                                   engine::CancellationToken token) {
        const engine::Ref<IActor> actor =
            co_await LoadActorAsync(Source().ConcreteType(engine::TypeId::Of<TActor>()), assetId, assetGroup, token);
        co_return actor.As<TActor>();
    }

    template <class TActor>
    engine::Task<engine::Ref<TActor>> ExecuteAsync(std::string assetId, std::string assetGroup,
                                                   engine::Ref<IActor> parent, bool worldPositionStays,
                                                   engine::CancellationToken token) {
        const engine::Ref<TActor> actor = co_await ExecuteAsync<TActor>(assetId, assetGroup, token);
        if (actor && !parent) {
            // The parent went during the load, and would have taken the actor with it.
            actor->Destroy();
            co_return nullptr;
        }
        if (actor)
            actor->SetParent(&parent->Transform(), worldPositionStays);
        co_return actor;
    }

private:
    virtual engine::Container& Source() const = 0;
    virtual engine::Task<engine::Ref<IActor>> LoadActorAsync(engine::TypeId concreteType, std::string assetId,
                                                             std::string assetGroup,
                                                             engine::CancellationToken token) = 0;
};

class InstantiateActorCommand final : public IInstantiateActorCommand {
public:
    InstantiateActorCommand(IAssetLoader& assetLoader, engine::Container& container)
        : _assetLoader(assetLoader), _container(container) {}

private:
    engine::Container& Source() const override { return _container; }
    engine::Task<engine::Ref<IActor>> LoadActorAsync(engine::TypeId concreteType, std::string assetId,
                                                     std::string assetGroup, engine::CancellationToken token) override;

    IAssetLoader& _assetLoader;
    engine::Container& _container;
};

} // namespace velmora
