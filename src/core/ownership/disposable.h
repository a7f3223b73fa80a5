#pragma once

#include "engine/base/object.h"

#include <functional>
#include <utility>

namespace velmora {

/// Something with work to undo when its owner ends. Disposing frees no memory, and may happen more than once.
class IDisposable : public virtual engine::Object {
public:
    virtual void Dispose() = 0;
};

/// Runs an action each time it is disposed.
///
///     AddOwnership(std::make_shared<DisposableSource>([this] { _gestures.RemoveListener(*this); }));
class DisposableSource final : public IDisposable {
public:
    explicit DisposableSource(std::function<void()> disposeAction) : _disposeAction(std::move(disposeAction)) {}

    void Dispose() override { _disposeAction(); }

private:
    std::function<void()> _disposeAction;
};

} // namespace velmora
