/*
 * Looks states up by type key and moves the module from one to the next. Both kinds of request end
 * in `RunChangeAsync`, which checks the target and awaits `EnterAsync`, the part that ends the old
 * state and starts the new one. `_isBusy` is set for the length of `EnterAsync` and makes later
 * requests hold back: a plain one is parked in `_nextState`, whereas `RequestAsync` polls until
 * the flag drops.
 */
#include "core/states/states_controller.h"

#include "engine/async/wait.h"
#include "engine/async/when.h"
#include "engine/base/finally.h"

namespace velmora {
namespace {

constexpr float BusyPollSeconds = 0.01f;

} // namespace

// Tells two failures apart: a state is registered under the key but has another type, or none is
// found.
void IStatesController::ThrowUnavailable(engine::TypeId key) const {
    if (const IState* state = Find(key))
        throw engine::InvalidOperation("State " + key.Name() + " doesn't correspond with getting state " +
                                       engine::TypeName(typeid(*state)) + ".");
    throw engine::InvalidOperation("State " + key.Name() + " doesn't yet registered.");
}

void StatesController::Register(engine::TypeId key, engine::Ref<IState> state) {
    if (Find(key))
        throw engine::InvalidOperation("State " + key.Name() + " is already registered.");
    _stateTypeMap[key] = std::move(state);
}

void StatesController::Unregister(engine::TypeId key) {
    if (_stateTypeMap.erase(key) == 0)
        ThrowUnavailable(key);
}

IState* StatesController::Find(engine::TypeId key) const {
    const auto entry = _stateTypeMap.find(key);
    // Also null when the state is gone but its entry is still in the map, which lets `Register`
    // use the key again.
    return entry == _stateTypeMap.end() ? nullptr : entry->second.Get();
}

void StatesController::Request(engine::TypeId key, engine::CancellationToken token) {
    // There is one slot only: while A is being entered, a request for B and then one for C leave C
    // waiting, and B is dropped.
    if (_isBusy)
        _nextState = {key, std::move(token)};
    else
        RunChangeAsync(key, std::move(token)).Forget();
}

engine::Task<> StatesController::RequestAsync(engine::TypeId key, engine::CancellationToken token) {
    while (_isBusy)
        co_await engine::Delay(BusyPollSeconds, token);
    co_await RunChangeAsync(key, token);
}

engine::Task<> StatesController::RunChangeAsync(engine::TypeId key, engine::CancellationToken token) {
    IState* registered = Find(key);
    if (!registered)
        ThrowUnavailable(key);
    auto* state = dynamic_cast<IRunnableState*>(registered);
    if (!state)
        throw engine::InvalidOperation("State " + engine::TypeName(typeid(*registered)) +
                                       " doesn't inherited from BaseUIStateController.");
    // Tested before anything is touched: on a refusal the current state isn't ended, and the task
    // completes without a failure.
    if (_currentState == state || !state->CanStart())
        co_return;

    // The waiting request gets its turn however this change ends, and only then does the caller hear of a failure.
    const engine::AnyTask change = EnterAsync(state, engine::LinkTokens(token, DisposeToken()));
    co_await change;
    if (const auto next = std::exchange(_nextState, std::nullopt))
        RunChangeAsync(next->Key, next->Token).Forget();
    change.RethrowFailure();
}

engine::Task<> StatesController::EnterAsync(engine::Ref<IRunnableState> state, engine::CancellationToken token) {
    // The guard also runs when a state waits for something that can never come, and this routine is freed. A request
    // that was left waiting then must not overrule a later one.
    const engine::Finally release(this, [this] { _isBusy = false; });
    _isBusy = true;
    _nextState.reset();

    // The first change finds no previous state and goes straight to the event.
    if (const engine::Ref<IRunnableState> previous = std::exchange(_currentState, state))
        co_await previous->End(token);
    StateChanged.Raise(*state);
    co_await state->Start(token);
}

} // namespace velmora
