#pragma once

#include "engine/base/math.h"

namespace velmora::engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One change of one finger. Every finger has one Began, any number of Moved, and one Ended or Cancelled.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// Pixels from the screen's lower-left corner.
    Vector2 Position{};
};

} // namespace velmora::engine
