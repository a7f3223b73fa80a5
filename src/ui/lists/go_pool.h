#pragma once

#include "engine/scene/scene_object.h"

#include <deque>
#include <vector>

namespace velmora {

/// Lends out clones of a template. Those that come back wait, inactive, under the pool's own object.
class GOPool final : public engine::Component {
public:
    /// An active object, cloned if none is waiting.
    engine::SceneObject& Get();
    /// Throws `std::invalid_argument` for an object that is not on loan from this pool.
    void Return(engine::SceneObject& object);

    void Describe(engine::Fields& f) override { f("_template", _template); }

private:
    engine::Ref<engine::SceneObject> _template;
    std::deque<engine::Ref<engine::SceneObject>> _inactiveGOs;
    std::vector<engine::Ref<engine::SceneObject>> _activeGOs;
};

} // namespace velmora
