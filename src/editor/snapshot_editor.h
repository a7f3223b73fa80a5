#pragma once

#include "engine/base/event.h"

namespace velmora {

/// Lets the player drag the avatar, and with it the snapshot's frame, along the room. While it is enabled the view
/// cannot be panned; it scrolls when the frame reaches an edge of the screen.
class IGallerySnapshotEditorController : public virtual engine::Object {
public:
    /// The avatar has moved on the screen: after each step of a drag, and otherwise when the camera moves.
    engine::Event<> DragEvent;

    /// The avatar's world x.
    virtual float CurrentAvatarPosition() const = 0;
    virtual void EnableEditing() = 0;
    virtual void DisableEditing() = 0;
};

} // namespace velmora
