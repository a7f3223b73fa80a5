#pragma once

#include "engine/base/enum.h"
#include "engine/input/gesture_recognizer.h"

namespace velmora {

/// `Unknown` and `Idle` are never reported: they are for the listeners' own use.
enum class GestureMode { Unknown, Idle, Move, Rotate, Scale, Tap, Pan, SwipeDown, SwipeUp };

/// A listener's rank (the larger is served first) and its name in lock filters.
enum class GestureListenerPriority {
    None = 0,
    AddWallUI = 2,
    CameraMovement = 4,
    Preview = 8,
    GalleryEditor = 16,
    ItemEditor = 32,
    ItemInfo = 64,
    Pause = 128,
    /// Leaves out `Preview` and `Pause`, yet as a filter it keeps the events from everyone.
    All = AddWallUI | CameraMovement | GalleryEditor | ItemEditor | ItemInfo,
};
VELMORA_FLAGS(GestureListenerPriority);

class IVelmoraGestureRecognizerListener : public virtual engine::Object {
public:
    virtual GestureListenerPriority Priority() const = 0;
    /// Those from whom it keeps the events while it holds the lock.
    virtual GestureListenerPriority LockFilter() const = 0;
    /// Answers whether it consumed the event. Taps and swipes report only Ended.
    virtual bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) = 0;
    /// Another listener is taking the lock from it.
    virtual void GestureUnlocked() = 0;
};

} // namespace velmora
