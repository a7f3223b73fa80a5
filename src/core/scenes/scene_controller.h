#pragma once

#include "core/ownership/base_controller.h"
#include "engine/async/task.h"
#include "engine/base/event.h"

namespace velmora {

class ISceneController : public virtual IController {
public:
    /// Relayed from the scene's context, once the root has started.
    engine::Event<> PostInstallEvent;
    engine::Event<> PostResolveEvent;

    /// Nobody awaits it; a failure is logged.
    virtual engine::Task<> StartAsync() = 0;
};

/// The logic of a scene. The scene's root creates it, starts it and disposes it.
class BaseSceneController : public BaseController, public virtual ISceneController {
public:
    engine::Task<> StartAsync() override { return {}; }

    void PostInstall() { PostInstallEvent.Raise(); }
    void PostResolve() { PostResolveEvent.Raise(); }
};

/// The start-up scene's controller, as the owner of what is to be disposed when the module ends.
class IBootstrapSceneController : public virtual ISceneController, public virtual IDisposableOwner {};

} // namespace velmora
