#pragma once

#include "engine/canvas/canvas_component.h"

#include <functional>

namespace velmora::engine {

/// Lets the touches on its object, and on everything below it, through to what lies beneath, the room's gestures
/// included, for as long as its rule says that it takes none. The rule is asked at every hit test, so a finger that
/// rests on the object meets it as soon as the rule says yes again. Without a rule it takes touches.
class TouchGate final : public CanvasComponent {
public:
    void SetRule(std::function<bool()> takesTouches) { _takesTouches = std::move(takesTouches); }

    void Describe(Fields&) override {}
    void Contribute(CanvasNode& node) override { node.IgnoresTouches |= _takesTouches && !_takesTouches(); }

private:
    std::function<bool()> _takesTouches;
};

} // namespace velmora::engine
