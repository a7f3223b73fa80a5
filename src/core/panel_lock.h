#pragma once

#include "core/global_event_service.h"
#include "core/ownership/base_service.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

#include <vector>

namespace velmora {

/// The set of those who claim the screen. The HUD hides while it holds anyone; a claimant that is gone does not count.
class PanelLockManager final : public virtual engine::Object {
public:
    /// Raised by every check that finds the lock free.
    engine::Event<> StackEmpty;
    /// Raised once each time the lock goes from free to held.
    engine::Event<> OnStackNotEmpty;

    void AddToStack(engine::Ref<ILockPanelItem> item);
    /// Does nothing to a free lock.
    void RemoveFromStack(engine::Ref<ILockPanelItem> item);
    void CheckIfEmpty();
    /// Frees the lock silently, and drops the subscribers of both events.
    void ClearPanelStack();

private:
    void CheckToNotifyNotEmpty();

    std::vector<engine::Ref<ILockPanelItem>> _panelStack;
    bool _isStackNotEmptyNotified = false;
};

/// Holds the one lock of the run.
class PanelLockService final : public BaseService {
public:
    velmora::PanelLockManager& PanelLockManager() { return _panelLockManager; }

private:
    velmora::PanelLockManager _panelLockManager;
};

} // namespace velmora
