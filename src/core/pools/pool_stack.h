#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

/// Where a pool keeps what has been given back: last in, first out.
template <class T>
class IPoolStackProxy {
public:
    virtual ~IPoolStackProxy() = default;

    virtual int Count() const = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual void Push(T item) = 0;
    virtual std::optional<T> TryPop() = 0;
};

template <class T>
class PoolStackProxy final : public IPoolStackProxy<T> {
public:
    explicit PoolStackProxy(size_t capacity = 0) { _mStack.reserve(capacity); }

    int Count() const override { return static_cast<int>(_mStack.size()); }
    void Clear() override { _mStack.clear(); }
    bool Contains(const T& item) const override {
        return std::find(_mStack.begin(), _mStack.end(), item) != _mStack.end();
    }
    void Push(T item) override { _mStack.push_back(std::move(item)); }
    std::optional<T> TryPop() override {
        if (_mStack.empty())
            return std::nullopt;
        std::optional<T> top = std::move(_mStack.back());
        _mStack.pop_back();
        return top;
    }

private:
    std::vector<T> _mStack;
};

/// Each single operation is safe from any thread.
template <class T>
class ConcurrentPoolStackProxy final : public IPoolStackProxy<T> {
public:
    int Count() const override { return Lock(), _mStack.Count(); }
    void Clear() override { Lock(), _mStack.Clear(); }
    bool Contains(const T& item) const override { return Lock(), _mStack.Contains(item); }
    void Push(T item) override { Lock(), _mStack.Push(std::move(item)); }
    std::optional<T> TryPop() override { return Lock(), _mStack.TryPop(); }

private:
    /// As a temporary, the lock is held to the end of the statement.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(_mutex); }

    PoolStackProxy<T> _mStack;
    mutable std::mutex _mutex;
};

} // namespace velmora
