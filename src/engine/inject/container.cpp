/*
 * Resolves contracts to instances and owns what it makes. Obtain has Find search this container
 * and then its parents, lets Produce make or reuse the instance, and finally casts the address to
 * the contract. Produce may re-enter Obtain through a constructor's parameters; the Making flag
 * catches cycles and the chain of types supplies the error text. Objects with an owner are listed
 * in the order they were finished, which decides the order of destruction.
 */
#include "engine/inject/container.h"

#include "engine/async/frame_loop.h"
#include "engine/async/task_state.h"
#include "engine/base/finally.h"
#include "engine/base/global.h"

namespace velmora::engine {
namespace {

/// The types being made, outermost first.
struct Chain {
    std::vector<TypeId> Types;
};

// If IAlarm with id "x" is missing while Clock is being made, the message reads: No binding: Clock
// -> IAlarm "x".
[[noreturn]] void Fail(const std::string& problem, TypeId contract, const std::string& id = {}) {
    std::string chain;
    for (TypeId type : Global<Chain>().Types)
        chain += type.Name() + " -> ";
    throw InjectionError(problem + ": " + chain + contract.Name() + (id.empty() ? "" : " \"" + id + "\""));
}

const detail::Binding::Contract* FindContract(const detail::Binding& binding, TypeId type) {
    for (const detail::Binding::Contract& contract : binding.Contracts)
        if (contract.Type == type)
            return &contract;
    return nullptr;
}

} // namespace

Container::~Container() {
    // All lifetimes end before the first destructor runs, so an object being destroyed sees its
    // siblings as dead, whatever the order.
    for (Made& made : _made)
        made.Instance.Life.End();
    TaskState::StopOrphans();
    _released.clear();
    // Bindings hold shares of their singles, so they must go first for the loop below to drop the
    // container's last share, youngest first.
    _bindings.clear();
    while (!_made.empty())
        _made.pop_back();
}

std::shared_ptr<detail::Binding> Container::AddBinding() {
    // Binder keeps a plain reference to the binding; it stays valid when the vector grows because
    // the binding is allocated separately.
    return _bindings.emplace_back(std::make_shared<detail::Binding>());
}

void Container::Unbind(TypeId contract) {
    // A binding with several contracts loses just this one and is removed once none is left.
    for (const auto& binding : _bindings)
        if (binding->Id.empty())
            std::erase_if(binding->Contracts, [&](const auto& bound) { return bound.Type == contract; });
    std::erase_if(_bindings, [](const auto& binding) { return binding->Contracts.empty(); });
}

std::pair<Container*, std::shared_ptr<detail::Binding>> Container::Find(TypeId contract, const std::string& id) const {
    std::shared_ptr<detail::Binding> found;
    for (const auto& binding : _bindings) {
        if (!FindContract(*binding, contract) || binding->Id != id)
            continue;
        // The scan goes on after a match to detect duplicates. They count only within one
        // container: a binding here hides the parent's.
        if (found)
            Fail("Bound more than once", contract, id);
        found = binding;
    }
    if (found || !_parent)
        return {const_cast<Container*>(this), found};
    return _parent->Find(contract, id);
}

bool Container::HasBinding(TypeId contract, const std::string& id) const {
    return Find(contract, id).second != nullptr;
}

TypeId Container::ConcreteType(TypeId contract) const {
    const auto binding = Find(contract, {}).second;
    if (!binding)
        Fail("No binding", contract);
    return binding->Concrete;
}

Object& Container::Resolve(TypeId contract) {
    Object* object = Obtain(contract, {}).AsObject;
    if (!object)
        Fail("Not an Object", contract);
    return *object;
}

detail::Instance Container::Obtain(TypeId contract, const std::string& id) {
    if (contract == TypeId::Of<Container>())
        return {this, this, GetLifetime(), nullptr};
    const auto [binder, binding] = Find(contract, id);
    if (!binding)
        Fail("No binding", contract, id);
    // Copied out before Produce, since the code that runs there may change the binding's
    // contracts.
    const auto cast = FindContract(*binding, contract)->Cast;
    // When a child asks for a transient bound in its parent, the child makes and owns it, so its
    // parameters are looked up in the child first.
    detail::Instance instance = (binding->Transient && !binding->Given ? this : binder)->Produce(*binding);
    if (instance.AsObject && !instance.Life.IsAlive())
        Fail("Bound to a destroyed object", contract, id);
    // Cast last, because Produce and OnCreated work with the concrete address, which can differ
    // from the contract's under multiple inheritance.
    instance.Address = cast(instance.Address);
    return instance;
}

detail::Instance Container::Produce(detail::Binding& binding) {
    if (binding.Single.Address)
        return binding.Single;
    // The flag is still set if making this type has led back to it, as when A needs B and B needs
    // A.
    if (std::exchange(binding.Making, true))
        Fail("Cycle", binding.Concrete);
    detail::Instance instance;
    {
        Global<Chain>().Types.push_back(binding.Concrete);
        const Finally unwind(this, [&] {
            Global<Chain>().Types.pop_back();
            binding.Making = false;
        });
        instance = binding.Make(*this);
    }
    // Listed after Make returns, so dependencies this container made on the way are already listed
    // and are destroyed later than their user.
    if (instance.Owner)
        _made.push_back({instance, binding.Transient});
    // Stored before OnCreated runs, so a callback that resolves the same contract gets this object
    // and not a second one.
    if (!binding.Transient)
        binding.Single = instance;
    if (binding.OnCreated)
        binding.OnCreated(instance.Address);
    return instance;
}

void Container::Inject(IInjectable& object) {
    if (std::find(_injected.begin(), _injected.end(), &object) != _injected.end())
        return;
    // Recorded before the call, so a request that comes back to this object during its injection
    // returns at once.
    _injected.emplace_back(object);
    object.Inject(*this);
}

void Container::InjectBoundInstances() {
    // Walks a copy, since injected code and callbacks may add or remove bindings. OnCreated is
    // called here because Produce returns given instances without reaching it.
    for (const auto& binding : std::vector(_bindings)) {
        if (!binding->Given)
            continue;
        if (auto* injectable = dynamic_cast<IInjectable*>(binding->Single.AsObject))
            Inject(*injectable);
        if (binding->OnCreated)
            binding->OnCreated(binding->Single.Address);
    }
}

void Container::CreateEager() {
    for (const auto& binding : std::vector(_bindings))
        if (binding->Eager)
            Produce(*binding);
}

void Container::Release(Object& transient) {
    const auto made = std::find_if(_made.begin(), _made.end(),
                                   [&](const Made& m) { return m.Transient && m.Instance.AsObject == &transient; });
    if (made == _made.end())
        return;
    transient.EndLifetime();
    // Ownership is parked rather than dropped, so code still running in the object can finish
    // before Cleanup.
    _released.push_back(std::move(made->Instance.Owner));
    _made.erase(made);
    PhaseEvent(Phase::Cleanup).AddUnique(this, &Container::FreeReleased);
}

void Container::FreeReleased() {
    PhaseEvent(Phase::Cleanup).Remove(this, &Container::FreeReleased);
    // Taken out of the member first, so destructors that release more objects fill a new list. The
    // old one is freed on return, after StopOrphans.
    const auto released = std::exchange(_released, {});
    TaskState::StopOrphans();
}

} // namespace velmora::engine
