/*
 * Takes a destroyed recognizer out of its arena and decides which gestures may overlap.
 */
#include "engine/input/gesture_recognizer.h"

#include "engine/input/gesture_arena.h"

#include <algorithm>

namespace velmora::engine {

GestureRecognizer::~GestureRecognizer() {
    if (_arena)
        _arena->Remove(*this);
}

bool GestureRecognizer::LeavesRoomFor(const GestureRecognizer& other) const {
    // Permission given on either side is enough.
    return std::ranges::count(_companions, &other) > 0 || std::ranges::count(other._companions, this) > 0;
}

} // namespace velmora::engine
