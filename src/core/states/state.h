#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"

namespace velmora {

/// A screen-level mode of the module, as others see it. Each state has an interface of its own that derives from this
/// one, and is registered and asked for under that interface.
class IState : public virtual engine::Object {
public:
    engine::Event<> StartedEvent;
    engine::Event<> EndedEvent;
};

/// A state as the machine drives it. Only the machine calls these.
class IRunnableState : public virtual IState {
public:
    /// A state that answers false is not entered.
    virtual bool CanStart() = 0;
    virtual engine::Task<> Start(engine::CancellationToken token) = 0;
    virtual engine::Task<> End(engine::CancellationToken token) = 0;
};

} // namespace velmora
