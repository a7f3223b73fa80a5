/*
 * Asks for a new picture when a component's look changes or it is disabled.
 */
#include "engine/canvas/canvas_component.h"

#include "engine/base/screen.h"

namespace velmora::engine {

void CanvasComponent::OnDisable() {
    // Marked without the check in `MarkLookChanged`, since the component must vanish from the
    // picture even if it no longer counts as enabled.
    MarkPictureChanged();
}

void CanvasComponent::MarkLookChanged() const {
    if (IsActiveAndEnabled())
        MarkPictureChanged();
}

} // namespace velmora::engine
