#pragma once

#include "core/ownership/disposable.h"
#include "engine/base/ref.h"

#include <memory>
#include <vector>

namespace velmora {

/// An entry of an ownership list. Made from a pointer, a reference or a `Ref` it only watches the object, which is
/// skipped once it has gone; made from a `shared_ptr` it also keeps the object alive.
class DisposableHandle {
public:
    DisposableHandle(IDisposable* disposable) : _disposable(disposable) {}
    DisposableHandle(IDisposable& disposable) : _disposable(disposable) {}
    template <class T>
    DisposableHandle(const engine::Ref<T>& disposable) : _disposable(disposable) {}
    template <class T>
    DisposableHandle(std::shared_ptr<T> disposable) : _disposable(disposable.get()), _kept(std::move(disposable)) {}

    bool IsAlive() const { return static_cast<bool>(_disposable); }
    void Dispose() const;

    bool operator==(const DisposableHandle& other) const { return _disposable == other._disposable; }

private:
    engine::Ref<IDisposable> _disposable;
    std::shared_ptr<void> _kept;
};

class IDisposableOwner : public virtual engine::Object {
public:
    /// It is disposed when this owner ends, after everything added before it. Safe to call with an object that is
    /// still being constructed.
    virtual void AddOwnership(DisposableHandle disposable) = 0;
};

/// An owner's list of things to dispose. One object may be on it twice, and disposing does not empty it.
class DisposablesContainer final : public IDisposable {
public:
    void Add(DisposableHandle disposable);
    /// Removes its first entry, if it has one.
    void Remove(const DisposableHandle& disposable);
    /// Disposes the entries that are there at the call, first added first. One that fails ends the walk.
    void Dispose() override;

private:
    std::vector<DisposableHandle> _disposables;
};

} // namespace velmora
