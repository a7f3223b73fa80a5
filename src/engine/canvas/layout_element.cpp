/*
 * Names the fields of the authored wishes and passes a new preferred width on to the layouts
 * concerned.
 */
#include "engine/canvas/layout_element.h"

namespace velmora::engine {

VELMORA_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& f) {
    f("width", _width.Preferred)("minWidth", _width.Min)("flexibleWidth", _width.Flexible)("maxWidth", _maxWidth);
    f("height", _height.Preferred)("minHeight", _height.Min)("flexibleHeight", _height.Flexible)("ignore", _ignore);
}

void LayoutElement::SetPreferredWidth(float width) {
    // Setting the same width again queues nothing; a negative one withdraws the wish.
    if (std::exchange(_width.Preferred, width) != width)
        MarkLayoutDirty(Owner());
}

} // namespace velmora::engine
