/*
 * Gives shop panels their shared behaviour: the list from ClickRelays decides both which clicks
 * are passed on and which buttons slide together.
 */
#include "screens/shop/shop_panel_view.h"

#include "engine/async/when.h"
#include "ui/widgets/button_actor.h"

namespace velmora {

void ShopPanelView::OnEnable() {
    // Zero offset and zero size delta make the panel fill its anchor rectangle exactly.
    TransformRect().SetAnchoredPosition({0, 0});
    TransformRect().SetSizeDelta({0, 0});
    ConnectClickRelays(this, ClickRelays());
}

void ShopPanelView::OnDisable() {
    // The list is built anew by each call, so ClickRelays must return the same pairs here as in
    // OnEnable.
    DisconnectClickRelays(this, ClickRelays());
}

engine::Task<> ShopPanelView::Show(float duration, const IScreenService& screenService,
                                   engine::CancellationToken token) {
    std::vector<engine::Task<>> slides;
    for (const ClickRelay& relay : ClickRelays()) {
        // A move of no duration ends at once.
        relay.Button->Hide(0, screenService, token).Forget();
        // Each slide is started before any is awaited, so the buttons move side by side.
        slides.push_back(relay.Button->Show(duration, screenService, token));
    }
    return engine::WhenAll(slides);
}

engine::Task<> ShopPanelView::Hide(float duration, const IScreenService& screenService,
                                   engine::CancellationToken token) {
    std::vector<engine::Task<>> slides;
    for (const ClickRelay& relay : ClickRelays()) {
        relay.Button->Show(0, screenService, token).Forget();
        slides.push_back(relay.Button->Hide(duration, screenService, token));
    }
    return engine::WhenAll(slides);
}

} // namespace velmora
