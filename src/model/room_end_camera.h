#pragma once

#include "core/global_event_service.h"
#include "engine/base/event.h"

namespace velmora {

/// What the add-space controls need of the gallery's camera, which comes later in the build: whether it rests in the
/// rubber band past the room's right end, where more wall can be bought.
class IRoomEndCamera : public virtual engine::Object {
public:
    /// `IsAtEndOfDrag` has changed. The sender is the camera.
    engine::Event<bool, ILockPanelItem&> OnDragReachEnd;

    /// The camera was pulled to the end of the right rubber band, where it stays and shows what lies past the room.
    virtual bool IsAtEndOfDrag() const = 0;
    /// Whether the camera stands there in the room as it is now. `IsAtEndOfDrag` follows the camera's moves, so it
    /// lags behind a room that has widened until the camera next moves.
    virtual bool IsPastTheRoomsEnd() const = 0;
};

} // namespace velmora
