#pragma once

#include "core/pools/pool_stack.h"
#include "engine/base/global.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace velmora {

template <class TCollection>
class CollectionPool;

/// Keeps objects that are costly to make, and hands them out again. `T` is a handle: an `engine::Ref` or a
/// `shared_ptr`. The pool destroys nothing, and does not notice an object that is given back twice.
///
///     ObjectPool<engine::Ref<Cell>> cells([this] { return MakeCell(); }, nullptr,
///                                         [](const auto& cell) { cell->SetActive(false); });
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(const T&)>;
    static constexpr int KUnsetCapacityValue = -1;

    /// Gives its object back when it is disposed or goes out of scope. It must not outlive the pool.
    class [[nodiscard]] PooledObject {
    public:
        PooledObject(T object, ObjectPool& pool) : _mToReturn(std::move(object)), _mPool(&pool) {}
        PooledObject(PooledObject&& other) noexcept
            : _mToReturn(std::move(other._mToReturn)), _mPool(std::exchange(other._mPool, nullptr)) {}
        ~PooledObject() { Dispose(); }

        void Dispose() {
            if (_mPool)
                std::exchange(_mPool, nullptr)->Release(_mToReturn);
        }
        bool operator==(const PooledObject&) const = default;
        size_t Hash() const { return std::hash<T>()(_mToReturn) * 397 ^ std::hash<ObjectPool*>()(_mPool); }

    private:
        T _mToReturn;
        ObjectPool* _mPool;
    };

    /// `concurrent` guards the stack alone, not the counts. `collectionCheck` has no effect.
    explicit ObjectPool(std::function<T()> actionCreate, Callback actionOnGet = {}, Callback actionOnRelease = {},
                        bool concurrent = false, [[maybe_unused]] bool collectionCheck = true,
                        int defaultCapacity = KUnsetCapacityValue, uint32_t maxSize = 10000)
        : _mActionCreate(std::move(actionCreate)), _mActionOnGet(std::move(actionOnGet)),
          _mActionOnRelease(std::move(actionOnRelease)), _mMaxSize(maxSize) {
        if (maxSize == 0)
            throw std::invalid_argument("maxSize: Limit must be greater than 0");
        if (concurrent && defaultCapacity != KUnsetCapacityValue)
            throw std::invalid_argument("defaultCapacity: Concurrent pool variant can't have custom default capacity.");
        if (!_mActionCreate)
            throw std::invalid_argument("actionCreate is missing.");
        if (concurrent)
            _mPoolStack = std::make_unique<ConcurrentPoolStackProxy<T>>();
        else
            _mPoolStack = std::make_unique<PoolStackProxy<T>>(std::max(defaultCapacity, 0));
    }

    /// Made since the pool was last cleared.
    int CountAll() const { return _countAll; }
    int CountInactive() const { return _mPoolStack->Count(); }
    int CountActive() const { return CountAll() - CountInactive(); }

    void PreWarm(int count) {
        for (int made = 0; made < count; ++made)
            Release(Create());
    }

    T Get() {
        std::optional<T> pooled = _mPoolStack->TryPop();
        return HandOut(pooled ? std::move(*pooled) : Create());
    }
    PooledObject Get(T& value) { return {value = Get(), *this}; }

    /// The topmost pooled object that satisfies `predicate`; never a new one. Those above it end up in reverse order.
    template <class Predicate>
    std::optional<T> TryGet(Predicate predicate) {
        std::shared_ptr<std::vector<T>> skipped;
        const auto borrowed = CollectionPool<std::vector<T>>::Get(skipped);
        std::optional<T> candidate;
        while ((candidate = _mPoolStack->TryPop()) && !predicate(*candidate))
            skipped->push_back(std::move(*candidate));
        for (T& element : *skipped)
            _mPoolStack->Push(std::move(element));
        return candidate ? std::optional(HandOut(std::move(*candidate))) : std::nullopt;
    }

    /// A full pool drops the object after its callback.
    void Release(T element) {
        if (_mActionOnRelease)
            _mActionOnRelease(element);
        if (static_cast<uint32_t>(CountInactive()) < _mMaxSize)
            _mPoolStack->Push(std::move(element));
    }

    /// Forgets the pooled objects without a callback.
    void Clear() {
        _mPoolStack->Clear();
        _countAll = 0;
    }

private:
    T Create() {
        T element = _mActionCreate();
        ++_countAll;
        return element;
    }
    T HandOut(T element) {
        if (_mActionOnGet)
            _mActionOnGet(element);
        return element;
    }

    std::function<T()> _mActionCreate;
    Callback _mActionOnGet, _mActionOnRelease;
    uint32_t _mMaxSize;
    std::unique_ptr<IPoolStackProxy<T>> _mPoolStack;
    int _countAll = 0;
};

template <class T>
class DefaultPool : public ObjectPool<std::shared_ptr<T>> {
public:
    DefaultPool() : ObjectPool<std::shared_ptr<T>>([] { return std::make_shared<T>(); }) {}
};

/// The module's one pool of empty collections of a type.
template <class TCollection>
class CollectionPool {
public:
    using Handle = std::shared_ptr<TCollection>;

    static Handle Get() { return engine::Global<SPool>().Get(); }
    static typename ObjectPool<Handle>::PooledObject Get(Handle& value) { return engine::Global<SPool>().Get(value); }
    static void Release(Handle collection) { engine::Global<SPool>().Release(std::move(collection)); }

private:
    struct SPool : ObjectPool<Handle> {
        SPool()
            : ObjectPool<Handle>([] { return std::make_shared<TCollection>(); }, nullptr,
                                 [](const Handle& collection) { collection->clear(); }) {}
    };
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class TKey, class TValue>
using DictionaryPool = CollectionPool<std::map<TKey, TValue>>;

} // namespace velmora
