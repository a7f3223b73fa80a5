/*
 * Moves objects between a waiting queue and a loan list: Get takes the one that has waited longest
 * or clones the template, and Return accepts only what is on loan and puts it at the back of the
 * queue.
 */
#include "ui/lists/go_pool.h"

#include "engine/log/log.h"

#include <stdexcept>

namespace velmora {

VELMORA_COMPONENT(GOPool);

engine::SceneObject& GOPool::Get() {
    // An object destroyed while it waited leaves an empty reference, which must not be lent.
    std::erase(_inactiveGOs, nullptr);
    if (_inactiveGOs.empty()) {
        _activeGOs.emplace_back(_template->Clone());
        engine::LogInfo("Instantiated {}", _template->Name());
    } else {
        _activeGOs.push_back(_inactiveGOs.front());
        _inactiveGOs.pop_front();
    }
    engine::SceneObject& object = *_activeGOs.back();
    object.SetActive(true);
    return object;
}

void GOPool::Return(engine::SceneObject& object) {
    if (std::erase(_activeGOs, &object) == 0)
        throw std::invalid_argument("Object " + object.Name() + " does not belong to this GOPool");
    _inactiveGOs.emplace_back(object);
    object.SetActive(false);
    object.Transform().SetParent(&Transform(), false);
}

} // namespace velmora
