#pragma once

#include "core/ownership/disposable_owner.h"
#include "engine/async/cancellation.h"

namespace velmora {

class IController : public virtual IDisposable {
public:
    virtual bool IsControllerDead() const = 0;
    /// Cancelled by the disposal. A controller's routines link it into their tokens.
    virtual engine::CancellationToken DisposeToken() const = 0;
};

/// A plain object with logic, which works until somebody disposes it. Its memory is the container's.
class BaseController : public virtual IController, public virtual IDisposableOwner {
public:
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;

    bool IsControllerDead() const final { return _disposeTokeSource.IsCanceled(); }
    engine::CancellationToken DisposeToken() const final { return _disposeTokeSource.Token(); }
    /// Runs `OnDispose`, cancels the token and disposes what is owned. A second call does all three again.
    void Dispose() final;

    void AddOwnership(DisposableHandle disposable) final;
    /// With `dispose`, it is disposed whether or not it was owned.
    void RemoveOwnership(const DisposableHandle& disposable, bool dispose = false);

protected:
    BaseController() = default;

    /// Must survive a second call. No destructor calls it.
    virtual void OnDispose() {}

private:
    DisposablesContainer _disposablesContainer;
    engine::CancellationSource _disposeTokeSource;
};

} // namespace velmora
