#pragma once

#include "engine/base/object.h"
#include "engine/base/type_id.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace velmora::engine {

[[noreturn]] void ThrowMissingObject(TypeId type, bool destroyed);

/// A checked handle that owns nothing: it tests false when empty or once the object is gone, and throws when used
/// then. `T` may be an interface, and need only be complete where a handle is made from an object.
///
/// Handles are equal when they were made for the same object, alive or not, so they serve as keys.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}
    Ref(T* object, Lifetime lifetime) : _object(object), _lifetime(std::move(lifetime)) {}

    /// The object, or null when there is none any more.
    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive())
            ThrowMissingObject(TypeId::Of<T>(), _lifetime.Identity() != nullptr);
        return *_object;
    }

    /// The same object as a `U`; empty when it is none, or gone.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return _lifetime; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifetime.Identity() == other.GetLifetime().Identity();
    }
    bool operator==(const Object* object) const {
        return object ? _lifetime.Identity() == object->GetLifetime().Identity() : !*this;
    }
    bool operator<(const Ref& other) const { return std::less<>()(_lifetime.Identity(), other._lifetime.Identity()); }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace velmora::engine

template <class T>
struct std::hash<velmora::engine::Ref<T>> {
    size_t operator()(const velmora::engine::Ref<T>& ref) const {
        return std::hash<const void*>()(ref.GetLifetime().Identity());
    }
};
