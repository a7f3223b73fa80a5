/*
 * Disposal cancels a service's token and then closes access to it, while readiness is a flag that
 * waiters poll.
 */
#include "core/ownership/base_service.h"

#include "engine/async/wait.h"
#include "engine/base/type_id.h"

namespace velmora {

engine::CancellationToken BaseService::DisposableToken() const {
    if (_isSourceReleased)
        throw engine::InvalidOperation("The service has been disposed: " + engine::TypeName(typeid(*this)));
    return _disposableCancellationTokenSource.Token();
}

engine::Task<> BaseService::WaitForReady() {
    co_await engine::WaitUntil([this] { return _isReady; });
}

void BaseService::Dispose() {
    _disposableCancellationTokenSource.Cancel();
    // Set after the cancel but before `OnDispose`, which therefore gets the exception if it asks
    // for the token.
    _isSourceReleased = true;
    OnDispose();
}

} // namespace velmora
