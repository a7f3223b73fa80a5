#pragma once

#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"

namespace velmora::engine {

namespace detail {

template <class T>
Instance InstanceOf(T& value, std::shared_ptr<void> owner = nullptr) {
    if constexpr (std::is_base_of_v<Object, T>)
        return {&value, &value, value.GetLifetime(), std::move(owner)};
    else
        return {&value, nullptr, {}, std::move(owner)};
}

/// Calls the constructor with the fewest parameters, resolving them from left to right.
template <class T, class... Arguments>
T* Construct(Container& container) {
    if constexpr (std::is_constructible_v<T, Arguments...>)
        return new T(Arguments{container}...);
    else if constexpr (sizeof...(Arguments) < 40 && !std::is_abstract_v<T>)
        return Construct<T, Arguments..., Argument<T>>(container);
    else
        static_assert(sizeof(T) == 0, "The type is abstract, or has no public constructor that can be injected.");
}

} // namespace detail

/// The options of a binding whose source is known. It is a lazy single unless told otherwise.
template <class T>
class BindingOptions {
public:
    explicit BindingOptions(detail::Binding& binding) : _binding(binding) {}

    BindingOptions& AsTransient() { return _binding.Transient = true, *this; }
    /// Made as soon as the scene has been injected.
    BindingOptions& Eager() { return _binding.Eager = true, *this; }
    BindingOptions& WithId(std::string id) { return _binding.Id = std::move(id), *this; }
    /// Runs on each object that the binding makes, before it is handed out.
    BindingOptions& OnCreated(std::function<void(T&)> callback) {
        _binding.OnCreated = [callback = std::move(callback)](void* made) { callback(*static_cast<T*>(made)); };
        return *this;
    }

private:
    detail::Binding& _binding;
};

/// Says where the one object behind all of `Contracts` comes from.
///
///     container.Bind<IClock, IAlarm>().To<Clock>().Eager();
///     container.Bind<ICommand>().To<Command>().AsTransient();
///     container.Bind<Text>().FromInstance(_token).WithId("Token");
///     container.Bind<IFrame>().FromClone(_frameTemplate).AsTransient();
template <class... Contracts>
class [[nodiscard]] Binder {
public:
    explicit Binder(detail::Binding& binding) : _binding(binding) {}

    template <class T>
    BindingOptions<T> To() {
        return From<T>([](Container& container) {
            T* made = detail::Construct<T>(container);
            void (*free)(void*) = [](void* owned) { delete static_cast<T*>(owned); };
            return detail::InstanceOf(*made, std::shared_ptr<void>(static_cast<void*>(made), free));
        });
    }

    /// `factory(container)` answers a `shared_ptr` or `unique_ptr`, which the container keeps.
    template <class Factory, class T = typename std::invoke_result_t<Factory, Container&>::element_type>
    BindingOptions<T> FromFactory(Factory factory) {
        return From<T>([factory](Container& container) {
            const std::shared_ptr<T> made = factory(container);
            return detail::InstanceOf(*made, made);
        });
    }

    /// An object that stays its owner's: a scene's component, or a template's.
    template <class T>
    BindingOptions<T> FromInstance(const Ref<T>& instance) {
        return Given<T>(detail::InstanceOf(*instance));
    }
    template <class T>
    BindingOptions<T> FromInstance(T* instance) {
        return Given<T>(detail::InstanceOf(*instance));
    }
    template <class T>
    BindingOptions<T> FromInstance(std::shared_ptr<T> instance) {
        if (!instance)
            throw InjectionError("The instance bound as " + TypeId::Of<T>().Name() + " is missing.");
        return Given<T>(detail::InstanceOf(*instance, instance));
    }

    /// A clone of the object that this component is on. The clone is the scene's, and is not injected.
    template <class T>
    BindingOptions<T> FromClone(Ref<T> original) {
        return From<T>([original](Container&) { return detail::InstanceOf(*Instantiate(original)); });
    }

    /// A new component on a new object that outlives all scenes.
    template <class T>
    BindingOptions<T> FromNewComponent() {
        return From<T>([](Container& container) {
            SceneObject& object = SceneObject::Create(TypeId::Of<T>().Name());
            object.KeepAcrossScenes();
            object.SetActive(false);
            T& component = object.AddComponent<T>();
            if constexpr (std::is_base_of_v<IInjectable, T>)
                container.Inject(component);
            object.SetActive(true);
            return detail::InstanceOf(component);
        });
    }

private:
    template <class T>
    BindingOptions<T> From(std::function<detail::Instance(Container&)> make) {
        _binding.Concrete = TypeId::Of<T>();
        _binding.Make = std::move(make);
        (_binding.Contracts.push_back({TypeId::Of<Contracts>(), Cast<T, Contracts>}), ...);
        return BindingOptions<T>(_binding);
    }

    template <class T>
    BindingOptions<T> Given(detail::Instance instance) {
        _binding.Given = true;
        _binding.Single = std::move(instance);
        return From<T>(nullptr);
    }

    template <class T, class Contract>
    static void* Cast(void* concrete) {
        Contract* contract = static_cast<T*>(concrete);
        return contract;
    }

    detail::Binding& _binding;
};

template <class... Contracts>
Binder<Contracts...> Container::Bind() {
    return Binder<Contracts...>(*AddBinding());
}

template <class Contract>
Binder<Contract> Container::Rebind() {
    Unbind<Contract>();
    return Bind<Contract>();
}

} // namespace velmora::engine
