#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {

/// Actors in the order of adding, each once. One that is destroyed without being removed drops out by itself.
template <class T>
class LiveList {
public:
    const std::vector<engine::Ref<T>>& All() const {
        // A handle goes dead only when a lifetime that it shares ends: while none has, there is nothing to sweep.
        if (const std::uint64_t ends = engine::Lifetime::WatchedEnds(); ends != _sweptAt) {
            std::erase_if(_actors, [](const engine::Ref<T>& actor) { return !actor; });
            _sweptAt = ends;
        }
        return _actors;
    }
    bool IsEmpty() const { return All().empty(); }
    bool Contains(const engine::Ref<T>& actor) const {
        return std::find(_actors.begin(), _actors.end(), actor) != _actors.end();
    }

    void Add(const engine::Ref<T>& actor) {
        if (Contains(actor))
            return;
        _actors.push_back(actor);
        if (!actor)
            _sweptAt = NotSwept;
    }
    /// Answers whether it was there.
    template <class U>
    bool Remove(engine::Ref<U> actor) {
        return std::erase(_actors, actor) > 0;
    }
    void Clear() { _actors.clear(); }
    void DestroyAll() {
        for (const engine::Ref<T>& actor : All())
            actor->Destroy();
        Clear();
    }

private:
    static constexpr std::uint64_t NotSwept = UINT64_MAX;

    mutable std::vector<engine::Ref<T>> _actors;
    /// The count of ended lifetimes at the last sweep.
    mutable std::uint64_t _sweptAt = 0;
};

} // namespace velmora
