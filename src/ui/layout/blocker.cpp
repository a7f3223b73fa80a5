/*
 * Counts the open modal handles and keeps the blocking image enabled while there are any.
 */
#include "ui/layout/blocker.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"

namespace velmora {

VELMORA_COMPONENT(Blocker);

void Blocker::SetActive(bool active) {
    Owner().SetActive(active);
}

std::shared_ptr<IDisposable> Blocker::ExecuteModal() {
    Count(+1);
    // The handle can outlive the blocker, so it checks the reference before counting down.
    return std::make_shared<DisposableSource>([self = engine::Ref(this)] {
        if (self)
            self->Count(-1);
    });
}

void Blocker::Count(int change) {
    _counter += change;
    Owner().RequireComponent<engine::Image>().SetEnabled(_counter > 0);
}

} // namespace velmora
