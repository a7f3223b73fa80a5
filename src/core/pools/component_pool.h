#pragma once

#include "core/pools/object_pool.h"
#include "engine/scene/scene_object.h"

namespace velmora {

/// A pool of clones of a template, held by their component `T`.
template <class T>
class ComponentPool : public ObjectPool<engine::Ref<T>> {
    using Pool = ObjectPool<engine::Ref<T>>;

public:
    /// The clones are active while they are handed out.
    ComponentPool(engine::Ref<engine::SceneObject> original, int defaultCapacity)
        : ComponentPool(original, SetActive<true>, SetActive<false>, defaultCapacity) {}

    ComponentPool(engine::Ref<engine::SceneObject> original, typename Pool::Callback onGet,
                  typename Pool::Callback onRelease, int defaultCapacity)
        : Pool([original] { return Clone(*original); }, std::move(onGet), std::move(onRelease), false, true,
               defaultCapacity) {}

private:
    static engine::Ref<T> Clone(const engine::SceneObject& original) { return original.Clone().RequireComponent<T>(); }

    template <bool Active>
    static void SetActive(const engine::Ref<T>& component) {
        component->Owner().SetActive(Active);
    }
};

} // namespace velmora
