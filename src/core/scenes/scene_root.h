#pragma once

#include "core/commands/create_controller_command.h"
#include "core/messages/data_bucket.h"
#include "core/scenes/scene_controller.h"
#include "engine/inject/scene_context.h"

#include <string>
#include <type_traits>

namespace velmora {

/// The component that gives a scene its controller: made and started with the scene, disposed when it is unloaded.
/// Derive from `BaseSceneRoot`.
///
/// Authored: "_sceneContext".
class SceneRoot : public engine::Component {
public:
    virtual std::string SceneId() const = 0;

    void Describe(engine::Fields& f) override { f("_sceneContext", _sceneContext); }

protected:
    virtual BaseSceneController& CreateController() = 0;
    /// After the controller has been started. The scene counts as ready (see `SceneReadiness`) from just before this
    /// until just before `EndScene`.
    virtual void StartScene() {}
    /// Before the controller is disposed.
    virtual void EndScene() {}

    engine::CancellationToken DestroyToken() const { return _destroyTokenSource.Token(); }

private:
    void OnStart() final;
    void OnDestroy() final;

    engine::Ref<engine::SceneContext> _sceneContext;
    engine::Ref<BaseSceneController> _controller;
    engine::CancellationSource _destroyTokenSource;
};

/// A root whose controller is bound as `TController`. With `TParameters`, its constructor receives the record that was
/// given to the load command.
template <class TController, class TParameters = void>
class BaseSceneRoot : public SceneRoot, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override { container.Call(this, &BaseSceneRoot::Construct); }

private:
    void Construct(IDataBucket& dataBucket, ICreateControllerCommand& createControllerCommand) {
        _dataBucket = dataBucket;
        _createControllerCommand = createControllerCommand;
    }

    BaseSceneController& CreateController() final {
        if constexpr (std::is_void_v<TParameters>) {
            return _createControllerCommand->Execute<TController>();
        } else {
            const auto parameters = _dataBucket->TryTake<std::shared_ptr<TParameters>>();
            if (!parameters)
                throw engine::InvalidOperation(
                    "Parameters was not passed scene controller. Controller: " + engine::TypeName(typeid(*this)) +
                    ", Parameters: " + engine::TypeId::Of<TParameters>().Name());
            return _createControllerCommand->Execute<TController>(*parameters);
        }
    }

    engine::Ref<ICreateControllerCommand> _createControllerCommand;
    engine::Ref<IDataBucket> _dataBucket;
};

} // namespace velmora
