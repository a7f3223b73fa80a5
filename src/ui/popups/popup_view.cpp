/*
 * Passes a click on any close button on as the view's single close event, and keeps the view
 * filling its parent.
 */
#include "ui/popups/popup_view.h"

#include "core/extensions.h"
#include "engine/canvas/button.h"

namespace velmora {

VELMORA_COMPONENT(PopupView);

void PopupView::Describe(engine::Fields& f) {
    f("_closeButtons", _closeButtons).Optional("_content", _content);
}

void PopupView::OnCreate() {
    for (const auto& button : _closeButtons)
        button->ClickEvent.Add(this, [this] { CloseClick.Raise(); });
}

void PopupView::SetParent(engine::Transform* parent, bool worldPositionStays) {
    BaseUIActor::SetParent(parent, worldPositionStays);
    Transform().SetLocalPosition(engine::Vector3(0));
    // Follows the base call, since the size comes from the new parent.
    RectExtensions::StretchToParentSize(&TransformRect());
}

} // namespace velmora
