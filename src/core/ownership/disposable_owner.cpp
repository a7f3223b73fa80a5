#include "core/ownership/disposable_owner.h"

#include <algorithm>

namespace velmora {

void DisposableHandle::Dispose() const {
    if (_disposable)
        _disposable->Dispose();
}

void DisposablesContainer::Add(DisposableHandle disposable) {
    // A long-lived owner sees many short-lived objects come and go.
    if (_disposables.size() == _disposables.capacity())
        std::erase_if(_disposables, [](const DisposableHandle& entry) { return !entry.IsAlive(); });
    _disposables.push_back(std::move(disposable));
}

void DisposablesContainer::Remove(const DisposableHandle& disposable) {
    if (const auto entry = std::find(_disposables.begin(), _disposables.end(), disposable); entry != _disposables.end())
        _disposables.erase(entry);
}

void DisposablesContainer::Dispose() {
    // Disposing cancels tokens, which resumes routines, which may change the list.
    for (const DisposableHandle& entry : std::vector(_disposables))
        entry.Dispose();
}

} // namespace velmora
