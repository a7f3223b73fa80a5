#pragma once

#include "core/ownership/base_controller.h"
#include "ui/layout/ui_actor.h"

#include <string>

namespace velmora::engine {
class Text;
}

namespace velmora {

class IGetActorCommand;
class IInstantiateActorCommand;

class IDebugActor : public virtual IUIActor {
public:
    virtual void Show(const std::string& text) = 0;
    virtual void Hide() = 0;
};

class DebugActor final : public BaseUIActor, public IDebugActor {
public:
    void Show(const std::string& text) override;
    void Hide() override {}

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::Text> _text;
};

/// A label for developers that is always on screen, and empty until it is given a text. Give it no owner: hiding and
/// disposing it throw `NotImplemented`.
class IDebugController : public virtual IController {
public:
    virtual void Show(const std::string& text) = 0;
    virtual void Hide() = 0;
};

class DebugController final : public BaseController, public IDebugController {
public:
    DebugController(IInstantiateActorCommand& instantiateActorCommand, IGetActorCommand& getActorCommand);

    void Show(const std::string& text) override;
    void Hide() override;

private:
    void OnDispose() override;

    engine::Ref<IDebugActor> _debugActor;
};

} // namespace velmora
