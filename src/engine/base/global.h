#pragma once

#include <utility>

namespace velmora::engine {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;
void RegisterGlobal(void (*destroy)());
/// Destroys every global, the youngest first.
void DestroyGlobals();
} // namespace detail

/// The one `T` of the running module, made on first use and destroyed with the `Runtime`, so that the next module
/// starts afresh. All process-wide state is kept this way. Host thread only.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) {
        detail::globalInstance<T> = new T();
        detail::RegisterGlobal([] { delete std::exchange(detail::globalInstance<T>, nullptr); });
    }
    return *detail::globalInstance<T>;
}

/// The global `T` if it exists: for destructors, which may run after it has gone.
template <class T>
T* FindGlobal() {
    return detail::globalInstance<T>;
}

} // namespace velmora::engine
