/*
 * Gives the HUDs their common view: it moves a set of buttons together and ties their clicks to
 * events. Derived classes supply both lists, and the clicks are connected only while the view is
 * enabled.
 */
#include "screens/hud/hud_panel_view.h"

#include "engine/async/when.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

void HudPanelView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton)("_sharingButton", _sharingButton)("_hideChatButton", _hideChatButton);
}

void HudPanelView::OnEnable() {
    TransformRect().SetAnchoredPosition({0, 0});
    TransformRect().SetSizeDelta({0, 0});
    // OnDisable asks for the list again to undo this, so ClickRelays has to name the same pairs
    // both times.
    ConnectClickRelays(this, ClickRelays());
}

void HudPanelView::OnDisable() {
    DisconnectClickRelays(this, ClickRelays());
}

engine::Task<> HudPanelView::Show(float duration, IScreenService& screenService, engine::CancellationToken token) {
    std::vector<engine::Task<>> slides;
    // The slides are all started before the wait, so they run side by side.
    for (const auto& button : SlidingButtons())
        slides.push_back(button->Show(duration, screenService, token));
    return engine::WhenAll(slides);
}

engine::Task<> HudPanelView::Hide(float duration, IScreenService& screenService, engine::CancellationToken token) {
    std::vector<engine::Task<>> slides;
    for (const auto& button : SlidingButtons())
        slides.push_back(button->Hide(duration, screenService, token));
    return engine::WhenAll(slides);
}

void HudPanelView::ToggleChatIcon(bool toggle) {
    // Switches the parent of the button, and with it whatever else sits under that parent.
    _hideChatButton->Transform().Parent()->Owner().SetActive(toggle);
}

ButtonActor& HudPanelView::ChatButton() const {
    return *_hideChatButton;
}

} // namespace velmora
