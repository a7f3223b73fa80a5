/*
 * Keeps the popups in the order of their pushes, from request to close. A push lists the popup,
 * hides the others for a `Single`, then subscribes to `Closed`, all before the popup opens.
 * Closing unlists and disposes it.
 */
#include "ui/popups/popups_stack.h"

#include "core/async/task_extensions.h"
#include "engine/async/wait.h"
#include "engine/async/when.h"

namespace velmora {

engine::Task<> PopUpsStack::PushAsync(engine::Ref<IPopupController> popup, PopUpType type,
                                      engine::CancellationToken token) {
    // Copied before the push, so the new popup is not deactivated with the others.
    const std::vector<engine::Ref<IPopupController>> others = _popUps;
    _popUps.push_back(popup);
    if (type == PopUpType::Single)
        co_await engine::WhenAll(
            AsyncTaskUtils::Select(others, [&](auto& other) { return other->DeactivatePopUpAsync(false, token); }));
    popup->Closed.Add(this, [=, this] { OnClosed(popup, type, token).Forget(); });
}

engine::Task<> PopUpsStack::OnClosed(engine::Ref<IPopupController> popup, PopUpType type,
                                     engine::CancellationToken token) {
    std::erase(_popUps, popup);
    popup->Dispose();
    if (type == PopUpType::Single && !_popUps.empty())
        _popUps.back()->ActivatePopUpAsync(false, token).Forget();
    // Its close is still running, and whoever awaits that must see it end.
    co_await engine::NextFrame();
    if (popup)
        _createControllerCommand.Release(*popup);
}

void PopUpsStack::Dispose() {
    // Loops over a copy, so a change to the list meanwhile cannot break the iteration.
    for (const auto& popup : std::vector(_popUps))
        if (popup)
            popup->Dispose();
    _popUps.clear();
}

} // namespace velmora
