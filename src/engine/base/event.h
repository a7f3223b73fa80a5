#pragma once

#include "engine/base/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace velmora::engine {

/// The handler list of an `Event`, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy starts with the same handlers.
    EventBase(const EventBase&) = default;
    EventBase& operator=(const EventBase&) = default;

    /// Removes the handler added last for this object and method; harmless when there is none.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const T* object, Method method) {
        RemoveHandler(object->GetLifetime(), KeyOf(method));
    }
    /// Removes every handler of `owner`, lambdas too.
    void RemoveAll(const Object* owner);
    void Clear() { _handlers.reset(); }
    bool HasHandlers() const;

protected:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        Lifetime Owner;
        MethodKey Method{};
        void* Target = nullptr;
        std::shared_ptr<void> Closure;
        void (*Call)() = nullptr;
    };
    using Handlers = std::shared_ptr<std::vector<Handler>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void AddHandler(Handler handler);
    /// The list is copied only when it changes while a snapshot is held, so raising allocates nothing.
    Handlers Snapshot() const { return _handlers; }

private:
    void RemoveHandler(const Lifetime& owner, const MethodKey& method);
    std::vector<Handler>& Edit();

    Handlers _handlers;
};

/// A synchronous event. Handlers run in the order of adding and may be added twice. A raise walks a snapshot, so
/// handlers may add, remove or destroy the event; one whose object is gone is skipped. An exception of a handler ends
/// the raise and reaches the raiser. A handler may leave out all arguments, and may be a routine, which nobody awaits.
///
///     engine::Event<int> ScoredEvent;
///     game.ScoredEvent.Add(this, &Board::OnScored);
///     game.ScoredEvent.Remove(this, &Board::OnScored);
///     ScoredEvent.Raise(3);
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Caller call = [](const Handler& handler, Args&... args) {
            Method target;
            std::memcpy(&target, handler.Method.data(), sizeof target);
            if constexpr (std::is_invocable_v<Method, T*, Args&...>)
                (void)(static_cast<T*>(handler.Target)->*target)(args...);
            else
                (void)(static_cast<T*>(handler.Target)->*target)();
        };
        AddHandler({object->GetLifetime(), KeyOf(method), object, nullptr, reinterpret_cast<void (*)()>(call)});
    }

    /// Adds a lambda that is called for as long as `owner` lives.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(const Object* owner, Function function) {
        Caller call = [](const Handler& handler, Args&... args) {
            if constexpr (std::is_invocable_v<Function&, Args&...>)
                (void)(*static_cast<Function*>(handler.Target))(args...);
            else
                (void)(*static_cast<Function*>(handler.Target))();
        };
        auto* closure = new Function(std::move(function));
        void (*free)(void*) = [](void* stored) { delete static_cast<Function*>(stored); };
        AddHandler({owner->GetLifetime(),
                    {},
                    closure,
                    std::shared_ptr<void>(static_cast<void*>(closure), free),
                    reinterpret_cast<void (*)()>(call)});
    }

    /// Removes, then adds: the handler ends up last, and no more often than before or once.
    template <class T, class Method>
    void AddUnique(T* object, Method method) {
        Remove(object, method);
        Add(object, method);
    }

    void Raise(Args... args) const {
        if (const Handlers handlers = Snapshot())
            for (const Handler& handler : *handlers)
                if (handler.Owner.IsAlive())
                    reinterpret_cast<Caller>(handler.Call)(handler, args...);
    }

    /// Like `Raise`, but a handler's exception is logged and the next handler runs.
    void RaiseGuarded(Args... args) const;

private:
    using Caller = void (*)(const Handler&, Args&...);
};

void LogCurrentException() noexcept;

template <class... Args>
void Event<Args...>::RaiseGuarded(Args... args) const {
    if (const Handlers handlers = Snapshot())
        for (const Handler& handler : *handlers) {
            try {
                if (handler.Owner.IsAlive())
                    reinterpret_cast<Caller>(handler.Call)(handler, args...);
            } catch (...) {
                LogCurrentException();
            }
        }
}

} // namespace velmora::engine
