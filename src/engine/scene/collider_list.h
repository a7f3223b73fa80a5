#pragma once

#include "engine/scene/box_collider.h"

#include <vector>

namespace velmora::engine {

/// The colliders that have ever been enabled, in that order. Internal to the ray casts.
class ColliderList {
public:
    void Add(BoxCollider& collider) {
        // Sweeping only when the list would grow keeps clearing a large room linear.
        if (_colliders.size() == _colliders.capacity())
            std::erase_if(_colliders, [](const Ref<BoxCollider>& entry) { return !entry; });
        _colliders.emplace_back(collider);
    }
    /// Includes destroyed ones.
    const std::vector<Ref<BoxCollider>>& All() const { return _colliders; }

private:
    std::vector<Ref<BoxCollider>> _colliders;
};

} // namespace velmora::engine
