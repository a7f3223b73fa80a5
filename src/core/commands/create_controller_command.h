#pragma once

#include "core/ownership/base_controller.h"
#include "engine/base/finally.h"
#include "engine/inject/binder.h"

namespace velmora {

/// Gets controllers from the container of the scene that made the command. Whether a controller is new follows its
/// binding. It lives as long as that container; `owner`, if given, disposes it.
///
///     auto& tooltip = _createControllerCommand.Execute<IGraffitiTooltipController>(this);
class ICreateControllerCommand : public virtual engine::Object {
public:
    template <class TController>
    TController& Execute(IDisposableOwner* owner = nullptr) {
        return GiveTo(owner, Source().Resolve<TController>());
    }

    /// For a contract known only at run time. Throws `std::bad_cast` if what is bound is no `TController`.
    template <class TController>
    TController& Execute(engine::TypeId type, IDisposableOwner* owner = nullptr) {
        return GiveTo(owner, dynamic_cast<TController&>(Source().Resolve(type)));
    }

    /// The parameters are bound only during the call: a constructor that keeps them takes the `shared_ptr`.
    template <class TController, class TParameters>
    TController& Execute(std::shared_ptr<TParameters> parameters, IDisposableOwner* owner = nullptr) {
        const engine::Finally unbind(this, [this] { Source().Unbind<TParameters>(); });
        Source().Rebind<TParameters>().FromInstance(std::move(parameters));
        return Execute<TController>(owner);
    }

    /// Frees a transient controller that has been disposed, so that they do not pile up. Handles to it die at once,
    /// and its memory goes at the end of the frame. Harmless for a single.
    void Release(IController& controller) { Source().Release(controller); }

private:
    virtual engine::Container& Source() const = 0;

    template <class TController>
    static TController& GiveTo(IDisposableOwner* owner, TController& controller) {
        if (owner)
            owner->AddOwnership(controller);
        return controller;
    }
};

class CreateControllerCommand final : public ICreateControllerCommand {
public:
    explicit CreateControllerCommand(engine::Container& container) : _container(container) {}

private:
    engine::Container& Source() const override { return _container; }

    engine::Container& _container;
};

} // namespace velmora
