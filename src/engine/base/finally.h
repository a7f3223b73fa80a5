#pragma once

#include "engine/base/object.h"

#include <utility>

namespace velmora::engine {

/// Runs an action, which must not throw, when the scope ends in any way, unless `owner` is gone by then. A routine's
/// frame can be freed after its object, so this is the guard to use inside routines:
///
///     const engine::Finally release(this, [this] { _busy = false; });
template <class Action>
class Finally {
public:
    Finally(const Object* owner, Action action) : _owner(owner->GetLifetime()), _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() {
        if (_owner.IsAlive())
            _action();
    }

private:
    Lifetime _owner;
    Action _action;
};

} // namespace velmora::engine
