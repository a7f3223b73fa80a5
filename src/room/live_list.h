#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// Actors in the order of adding, each once. One that is destroyed without being removed drops out by itself.
template <class T>
class LiveList {
public:
    const std::vector<engine::Ref<T>>& All() const {
        std::erase_if(_actors, [](const engine::Ref<T>& actor) { return !actor; });
        return _actors;
    }
    bool IsEmpty() const { return All().empty(); }
    bool Contains(const engine::Ref<T>& actor) const {
        return std::find(_actors.begin(), _actors.end(), actor) != _actors.end();
    }

    void Add(const engine::Ref<T>& actor) {
        if (!Contains(actor))
            _actors.push_back(actor);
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
    mutable std::vector<engine::Ref<T>> _actors;
};

} // namespace velmora
