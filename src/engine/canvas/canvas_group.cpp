/*
 * Feeds the group's alpha and touch blocking into its object's node, from which the canvas walk
 * passes them down.
 */
#include "engine/canvas/canvas_group.h"

namespace velmora::engine {

VELMORA_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& f) {
    f("alpha", _alpha)("interactable", _interactable)("blocksInput", _blocksInput);
}

void CanvasGroup::Contribute(CanvasNode& node) {
    node.Tint.A *= _alpha;
    // Only ever switches ignoring on, so a group cannot undo it for another component.
    node.IgnoresTouches |= !_blocksInput;
}

} // namespace velmora::engine
