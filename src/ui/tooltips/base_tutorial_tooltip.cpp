/*
 * Binds the hint's single text component and writes the title into it each time data arrives.
 */
#include "ui/tooltips/base_tutorial_tooltip.h"

#include "engine/canvas/text.h"

namespace velmora {

void BaseTutorialTooltipView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_title", _title);
}

void BaseTutorialTooltipView::SetData(const BaseTutorialTooltipData& data) {
    _title->SetText(data.Title);
}

} // namespace velmora
