#pragma once

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/input/gesture_arena.h"
#include "engine/input/touch.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace velmora::engine {

enum class Key { Enter, Backspace, Delete, Left, Right, Home, End, Escape, LeftShift, LeftControl };

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// What the player does, as `Global<Input>()`. Touches, text and keys wait for the `Input` phase of the next frame and
/// are then delivered in the order they came. The soft keyboard is the host's: see `Platform`.
class Input final : public Object {
public:
    Input();

    /// Every touch, whatever it lies over, after the gestures have seen it.
    Event<Touch> TouchEvent;
    /// Typed text, in UTF-8.
    Event<std::string> TextEvent;
    Event<Key> KeyEvent;

    /// Set by the canvas: the topmost object that takes touches at a screen point, or null.
    std::function<SceneObject*(Vector2 screenPoint)> HitTest;

    GestureArena& Gestures() { return _gestures; }
    /// Whether the key went down in this frame.
    bool WasPressed(Key key) const { return (_pressedKeys >> static_cast<int>(key)) & 1; }
    /// How the device is held, whichever way its screen is turned.
    engine::DeviceOrientation DeviceOrientation() const { return _deviceOrientation; }

    // The host's side.
    /// Mends what breaks the order of `Touch`: a finger that comes down twice is cancelled first, and one that never
    /// came down is ignored.
    void QueueTouch(Touch touch);
    void QueueText(std::string text) { _queue.emplace_back(std::move(text)); }
    void QueueKey(Key key) { _queue.emplace_back(key); }
    /// Ends every press begun so far as cancelled, also one whose lift already waits in the queue.
    void CancelTouches();
    void SetDeviceOrientation(engine::DeviceOrientation orientation) { _deviceOrientation = orientation; }

private:
    void Deliver();
    void DeliverTouch(const Touch& touch);

    GestureArena _gestures;
    std::vector<std::variant<Touch, std::string, Key>> _queue;
    /// The latest touch of each finger that is down, as far as the queue goes.
    std::vector<Touch> _held;
    unsigned _pressedKeys = 0;
    engine::DeviceOrientation _deviceOrientation = DeviceOrientation::LandscapeLeft;
};

} // namespace velmora::engine
