/*
 * Frames the life of a state: `Start` marks it active and runs `Enter` before the base start,
 * while `End` deactivates it before `Leave` and the base end. `End` and `OnDispose` share
 * `Deactivate`, which drops the subscriptions and cancels the stay token.
 */
#include "visit/visit_state.h"

#include "visit/state_interfaces.h"

namespace velmora {

engine::Task<> VisitState::Start(engine::CancellationToken token) {
    // Popups and overlays answer a cancellation by returning, and a state must not start while the module ends.
    const engine::CancellationToken linked = engine::LinkTokens(token, DisposeToken());
    linked.ThrowIfCanceled();
    _isActive = true;
    // A cancelled source stays cancelled, so each turn needs a new one; otherwise the second
    // turn's `StayToken` would be cancelled from the start.
    _stay = {};
    co_await Enter(linked);
    linked.ThrowIfCanceled();
    co_await BaseState::Start(token);
}

engine::Task<> VisitState::End(engine::CancellationToken token) {
    Deactivate();
    co_await Leave(engine::LinkTokens(token, DisposeToken()));
    co_await BaseState::End(token);
}

void VisitState::LeaveVisit() {
    if (!_isActive)
        return;
    // Must come before the change, because the entry state's next start acts on it.
    StatesController().GetState<IGalleryEntryPointState>().PrepareToExitFromGallery();
    ChangeTo<IGalleryEntryPointState>();
}

engine::Task<> VisitState::ShowLoadingOverlay(engine::CancellationToken token) {
    const FadedSpinerSettings& spinner = SettingsService().CommonAnimation().FadedSpiner;
    return FadedSpinerController().Show(spinner.Duration, spinner.SpinerLoopDuration, std::move(token));
}

engine::Task<> VisitState::HideLoadingOverlay(engine::CancellationToken token) {
    return FadedSpinerController().Hide(SettingsService().CommonAnimation().FadedSpiner.Duration, std::move(token));
}

void VisitState::OnDispose() {
    Deactivate();
    // Taken out of the member, so it runs at most once; it is null if `RegisterAs` was not called.
    if (const auto unregister = std::exchange(_unregister, nullptr))
        unregister(StatesController());
    BaseState::OnDispose();
}

void VisitState::Deactivate() {
    _isActive = false;
    for (engine::EventBase* event : std::exchange(_events, {}))
        event->RemoveAll(this);
    _stay.Cancel();
}

} // namespace velmora
