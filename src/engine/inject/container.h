#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::engine {

class Container;
template <class... Contracts>
class Binder;

/// A missing or ambiguous binding, or a cycle. The message names the chain of requests that led to it.
struct InjectionError : std::logic_error {
    using std::logic_error::logic_error;
};

/// For objects that the container does not construct: the components of a scene, and bound instances.
///
///     void Inject(engine::Container& container) override { container.Call(this, &Wallet::Construct); }
class IInjectable : public virtual Object {
public:
    virtual void Inject(Container& container) = 0;
};

template <size_t Length>
struct BindingId {
    char Text[Length];
    constexpr BindingId(const char (&text)[Length]) { std::copy_n(text, Length, Text); }
};

/// A constructor parameter that asks for the binding with an id: `engine::Named<StringAsset, "Token"> token`.
template <class T, BindingId Id>
struct Named {
    T& Value;
};

namespace detail {

/// Something that a binding yields.
struct Instance {
    /// As the binding's concrete type.
    void* Address = nullptr;
    /// Null for a plain record.
    Object* AsObject = nullptr;
    Lifetime Life;
    /// Null for what a scene or the caller owns.
    std::shared_ptr<void> Owner;
};

struct Binding {
    struct Contract {
        TypeId Type;
        void* (*Cast)(void* concrete);
    };

    std::vector<Contract> Contracts;
    TypeId Concrete = TypeId::Of<void>();
    std::string Id;
    std::function<Instance(Container&)> Make;
    std::function<void(void* concrete)> OnCreated;
    /// `Given` is an instance made elsewhere, which only needs injecting.
    bool Transient = false, Eager = false, Given = false, Making = false;
    Instance Single;
};

/// Stands for any one parameter of a constructor or method of `Self`, and resolves it on conversion.
template <class Self>
struct Argument;

} // namespace detail

/// Makes objects from bindings, passing each constructor the objects bound for its parameters, which may be `T&`,
/// `Ref<T>`, `std::shared_ptr<T>`, `Named<T, "id">` or the `Container&` itself. See binder.h for binding.
///
/// A request that a container has no binding for goes to its parent, which must outlive it. A single is made by the
/// container that binds it, a transient by the one that was asked. What a container makes, it owns: when it is
/// destroyed, the lifetimes of all of them end, and then they are destroyed, the youngest first. It disposes nothing.
class Container final : public virtual Object {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    template <class... Contracts>
    Binder<Contracts...> Bind();
    /// Removes this container's bindings for `Contract` that have no id. What they made lives on.
    template <class Contract>
    void Unbind() {
        Unbind(TypeId::Of<Contract>());
    }
    template <class Contract>
    Binder<Contract> Rebind();

    template <class T>
    T& Resolve(const std::string& id = {}) {
        return *static_cast<T*>(Obtain(TypeId::Of<T>(), id).Address);
    }
    template <class T>
    std::shared_ptr<T> ResolveShared(const std::string& id = {}) {
        const detail::Instance instance = Obtain(TypeId::Of<T>(), id);
        return {instance.Owner, static_cast<T*>(instance.Address)};
    }
    template <class T>
    Ref<T> ResolveRef(const std::string& id = {}) {
        const detail::Instance instance = Obtain(TypeId::Of<T>(), id);
        return {static_cast<T*>(instance.Address), instance.Life};
    }
    /// For a contract known only at run time; what is bound must be an `Object`.
    Object& Resolve(TypeId contract);
    bool HasBinding(TypeId contract, const std::string& id = {}) const;
    TypeId ConcreteType(TypeId contract) const;

    /// Calls a method with its parameters resolved.
    template <class T, class Base, class... Parameters>
    void Call(T* object, void (Base::*method)(Parameters...));

    /// Injects an object unless this container has done so before.
    void Inject(IInjectable& object);
    void InjectBoundInstances();
    /// Makes the eager bindings' objects, in the order of binding.
    void CreateEager();
    /// Ends the lifetime of a transient that is done with, and frees it in the next `Cleanup` phase. Harmless for
    /// anything else.
    void Release(Object& transient);

private:
    struct Made {
        detail::Instance Instance;
        bool Transient;
    };

    std::shared_ptr<detail::Binding> AddBinding();
    void Unbind(TypeId contract);
    std::pair<Container*, std::shared_ptr<detail::Binding>> Find(TypeId contract, const std::string& id) const;
    /// The instance, with its address as the contract.
    detail::Instance Obtain(TypeId contract, const std::string& id);
    detail::Instance Produce(detail::Binding& binding);
    void FreeReleased();

    Container* _parent;
    std::vector<std::shared_ptr<detail::Binding>> _bindings;
    std::vector<Made> _made;
    std::vector<std::shared_ptr<void>> _released;
    std::vector<Ref<IInjectable>> _injected;
};

namespace detail {

template <class T>
struct Handle {};
template <class T>
struct Handle<Ref<T>> {
    static Ref<T> From(Container& container) { return container.ResolveRef<std::remove_const_t<T>>(); }
};
template <class T>
struct Handle<std::shared_ptr<T>> {
    static std::shared_ptr<T> From(Container& container) { return container.ResolveShared<std::remove_const_t<T>>(); }
};
template <class T, BindingId Id>
struct Handle<Named<T, Id>> {
    static Named<T, Id> From(Container& container) { return {container.Resolve<std::remove_const_t<T>>(Id.Text)}; }
};
template <class T>
concept IsHandle = requires { &Handle<std::remove_const_t<T>>::From; };

template <class Self>
struct Argument {
    Container& Source;

    template <class T>
        requires(!IsHandle<T> && !std::same_as<std::remove_const_t<T>, Self>)
    operator T&() const {
        return Source.Resolve<std::remove_const_t<T>>();
    }
    template <IsHandle T>
    operator T() const {
        return Handle<std::remove_const_t<T>>::From(Source);
    }
};

} // namespace detail

template <class T, class Base, class... Parameters>
void Container::Call(T* object, void (Base::*method)(Parameters...)) {
    (object->*method)(detail::Argument<std::type_identity<Parameters>>{*this}...);
}

} // namespace velmora::engine
