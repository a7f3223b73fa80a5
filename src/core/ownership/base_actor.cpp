/*
 * Forwards an actor's calls to its scene object and disposes what it owns once that object is
 * destroyed.
 */
#include "core/ownership/base_actor.h"

namespace velmora {

void BaseActor::SetParent(engine::Transform* parent, bool worldPositionStays) {
    Transform().SetParent(parent, worldPositionStays);
}

void BaseActor::SetActive(bool active) {
    if (!_destroyed)
        Owner().SetActive(active);
}

void BaseActor::Destroy() {
    if (!_destroyed)
        Owner().Destroy();
}

void BaseActor::AddOwnership(DisposableHandle disposable) {
    _disposableContainer.Add(std::move(disposable));
}

void BaseActor::RemoveOwnership(const DisposableHandle& disposable, bool dispose) {
    _disposableContainer.Remove(disposable);
    if (dispose)
        disposable.Dispose();
}

void BaseActor::OnAfterDestroy() {
    // The flag is set last, so `SetActive` and `Destroy` still reach the owner while the owned
    // things are being disposed.
    _disposableContainer.Dispose();
    _destroyed = true;
}

} // namespace velmora
