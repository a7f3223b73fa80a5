#pragma once

#include "visit/base_state.h"

#include <vector>

namespace velmora {

/// What the states of a visit share. A derived state registers itself at the end of its constructor, subscribes with
/// `Listen` in `Enter`, and closes what it has opened in `Leave`.
class VisitState : public BaseState {
public:
    engine::Task<> Start(engine::CancellationToken token) override;
    engine::Task<> End(engine::CancellationToken token) final;

    /// While this is true for the current state, a request of the host waits.
    virtual bool HoldsRequests() const { return false; }

protected:
    using BaseState::BaseState;

    /// Runs before the orientation hooks do for the first time. Both tokens are linked with the dispose token.
    virtual engine::Task<> Enter(engine::CancellationToken) { return {}; }
    /// The state listens to nothing any more.
    virtual engine::Task<> Leave(engine::CancellationToken) { return {}; }

    /// From the beginning of `Start` to the beginning of `End`.
    bool IsActive() const { return _isActive; }
    /// Cancelled when the state ends: for routines that must not go on in another state, or in this one's next turn.
    engine::CancellationToken StayToken() const { return _stay.Token(); }

    /// It is unregistered when it is disposed.
    template <class Key>
    void RegisterAs() {
        StatesController().RegisterState<Key>(this);
        _unregister = [](IStatesController& states) { states.UnregisterState<Key>(); };
    }

    /// Subscribes until the state ends. The event must last as long as the state's scene.
    template <class Event, class State, class Signature>
    void Listen(Event& event, Signature State::*handler) {
        event.Add(static_cast<State*>(this), handler);
        _events.push_back(&event);
    }

    /// Does nothing once the state has ended, so that a late answer cannot steer its successor.
    template <class Key>
    void ChangeTo() {
        if (_isActive)
            StatesController().ChangeState<Key>(DisposeToken());
    }
    /// Changes to the entry state, which tells the host.
    void LeaveVisit();

    // The overlay that blocks the screen, with the durations of the settings.
    engine::Task<> ShowLoadingOverlay(engine::CancellationToken token);
    engine::Task<> HideLoadingOverlay(engine::CancellationToken token);

    void OnDispose() override;

private:
    void Deactivate();

    bool _isActive = false;
    engine::CancellationSource _stay;
    std::vector<engine::EventBase*> _events;
    void (*_unregister)(IStatesController&) = nullptr;
};

} // namespace velmora
