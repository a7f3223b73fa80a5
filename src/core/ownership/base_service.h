#pragma once

#include "core/ownership/disposable.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace velmora {

class IService : public virtual IDisposable {
public:
    /// Cancelled by the disposal. Asking a disposed service for it throws.
    virtual engine::CancellationToken DisposableToken() const = 0;
    virtual bool IsReady() const = 0;
    virtual engine::Task<> WaitForReady() = 0;
};

/// An object that is bound once for the whole run.
class BaseService : public virtual IService {
public:
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;

    engine::CancellationToken DisposableToken() const final;
    bool IsReady() const final { return _isReady; }
    /// Completes only in a service that sets `_isReady`.
    engine::Task<> WaitForReady() override;
    /// Cancels the token and then runs `OnDispose`: the reverse of a controller's order.
    void Dispose() final;

protected:
    BaseService() = default;

    /// Must survive a second call. No destructor calls it.
    virtual void OnDispose() {}

    bool _isReady = false;

private:
    engine::CancellationSource _disposableCancellationTokenSource;
    bool _isSourceReleased = false;
};

} // namespace velmora
