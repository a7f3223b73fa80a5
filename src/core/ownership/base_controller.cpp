/*
 * Runs `OnDispose` first, then cancels the token source and disposes the owned things last, so
 * `OnDispose` comes before its owned things are disposed.
 */
#include "core/ownership/base_controller.h"

namespace velmora {

void BaseController::Dispose() {
    OnDispose();
    _disposeTokeSource.Cancel();
    _disposablesContainer.Dispose();
}

void BaseController::AddOwnership(DisposableHandle disposable) {
    _disposablesContainer.Add(std::move(disposable));
}

void BaseController::RemoveOwnership(const DisposableHandle& disposable, bool dispose) {
    _disposablesContainer.Remove(disposable);
    if (dispose)
        disposable.Dispose();
}

} // namespace velmora
