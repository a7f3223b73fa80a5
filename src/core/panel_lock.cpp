/*
 * Keeps the claimants in a list without duplicates and turns its changes between empty and held
 * into events. A flag remembers that the held event was raised, so further claimants stay silent.
 */
#include "core/panel_lock.h"

#include <algorithm>

namespace velmora {

void PanelLockManager::AddToStack(engine::Ref<ILockPanelItem> item) {
    if (!item || std::ranges::find(_panelStack, item) != _panelStack.end())
        return;
    _panelStack.push_back(std::move(item));
    CheckToNotifyNotEmpty();
}

void PanelLockManager::RemoveFromStack(engine::Ref<ILockPanelItem> item) {
    if (_panelStack.empty())
        return;
    // Told even when it is not on the list, provided the list is not empty.
    if (item)
        item->ItemPopped();
    std::erase(_panelStack, item);
    CheckIfEmpty();
}

void PanelLockManager::CheckIfEmpty() {
    // A claimant that is gone tests false; without this it would hold the lock.
    std::erase_if(_panelStack, [](const auto& item) { return !item; });
    if (!_panelStack.empty())
        return;
    StackEmpty.Raise();
    _isStackNotEmptyNotified = false;
}

void PanelLockManager::ClearPanelStack() {
    _panelStack.clear();
    StackEmpty.Clear();
    OnStackNotEmpty.Clear();
    _isStackNotEmptyNotified = false;
}

void PanelLockManager::CheckToNotifyNotEmpty() {
    if (!std::exchange(_isStackNotEmptyNotified, true))
        OnStackNotEmpty.Raise();
}

} // namespace velmora
