#pragma once

#include "core/ownership/base_controller.h"
#include "core/states/state.h"

#include <map>
#include <optional>

namespace velmora {

/// The module's one navigation machine. It runs one change at a time: the new state becomes current, the old one
/// ends, `StateChanged` is raised, and the new one starts. A change to the current state does nothing.
///
/// `T` is a state's key, as a rule its own interface. Requesting a change needs only a declaration of it.
class IStatesController : public virtual IController {
public:
    engine::Event<IState&> StateChanged;

    /// The state last committed to: already the new one while the old one ends.
    virtual engine::Ref<IRunnableState> CurrentState() const = 0;
    /// A change is running.
    virtual bool IsBusy() const = 0;

    /// The machine owns nothing, and forgets a state that is gone. Throws if the key is taken.
    template <class T>
    void RegisterState(engine::Ref<IState> state) {
        Register(engine::TypeId::Of<T>(), std::move(state));
    }
    /// Throws if the key is not registered. The state stays current if it was.
    template <class T>
    void UnregisterState() {
        Unregister(engine::TypeId::Of<T>());
    }

    /// On an idle machine the change begins inside the call. Otherwise it follows the running change, unless a later
    /// request takes its place. A failure is logged.
    template <class T>
    void ChangeState(engine::CancellationToken token) {
        Request(engine::TypeId::Of<T>(), std::move(token));
    }
    /// Waits for its turn, and ends when the new state has started.
    template <class T>
    engine::Task<> ChangeStateAsync(engine::CancellationToken token) {
        return RequestAsync(engine::TypeId::Of<T>(), std::move(token));
    }

    /// Throws unless a `T` is registered under `T`.
    template <class T>
    T& GetState() const {
        if (T* state = TryGetState<T>())
            return *state;
        ThrowUnavailable(engine::TypeId::Of<T>());
    }
    template <class T>
    T* TryGetState() const {
        return dynamic_cast<T*>(Find(engine::TypeId::Of<T>()));
    }

    template <class T, class TValue>
    [[noreturn]] bool TrySetValue(const TValue&) {
        throw engine::NotImplemented();
    }

protected:
    [[noreturn]] void ThrowUnavailable(engine::TypeId key) const;

private:
    virtual void Register(engine::TypeId key, engine::Ref<IState> state) = 0;
    virtual void Unregister(engine::TypeId key) = 0;
    virtual IState* Find(engine::TypeId key) const = 0;
    virtual void Request(engine::TypeId key, engine::CancellationToken token) = 0;
    virtual engine::Task<> RequestAsync(engine::TypeId key, engine::CancellationToken token) = 0;
};

class StatesController final : public BaseController, public IStatesController {
public:
    engine::Ref<IRunnableState> CurrentState() const override { return _currentState; }
    bool IsBusy() const override { return _isBusy; }

private:
    struct WaitingRequest {
        engine::TypeId Key;
        engine::CancellationToken Token;
    };

    void Register(engine::TypeId key, engine::Ref<IState> state) override;
    void Unregister(engine::TypeId key) override;
    IState* Find(engine::TypeId key) const override;
    void Request(engine::TypeId key, engine::CancellationToken token) override;
    engine::Task<> RequestAsync(engine::TypeId key, engine::CancellationToken token) override;

    engine::Task<> RunChangeAsync(engine::TypeId key, engine::CancellationToken token);
    engine::Task<> EnterAsync(engine::Ref<IRunnableState> state, engine::CancellationToken token);

    std::map<engine::TypeId, engine::Ref<IState>> _stateTypeMap;
    bool _isBusy = false;
    std::optional<WaitingRequest> _nextState;
    engine::Ref<IRunnableState> _currentState;
};

} // namespace velmora
