/*
 * Connects the gallery window's widgets to the events that its controller listens to, and switches
 * between the gallery buttons and the shop button. Click relays live from OnEnable to OnDisable.
 * Layout components do their work for the rest of the frame in which ReleaseLayouts is called and
 * are then disabled.
 */
#include "screens/chooser/choose_gallery_window_view.h"

#include "engine/async/wait.h"
#include "engine/canvas/button.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"

namespace velmora {
namespace {

// Either component may be missing. With both disabled, neither resizes the content or rearranges
// its children any more.
void ReleaseLayoutOf(engine::RectTransform& content) {
    if (const auto fitter = content.Owner().GetComponent<engine::SizeFitter>())
        fitter->SetEnabled(false);
    if (const auto group = content.Owner().GetComponent<engine::LayoutGroup>())
        group->SetEnabled(false);
}

} // namespace

VELMORA_COMPONENT(ChooseGalleryWindowView);

void ChooseGalleryWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_backButton", _backButton)("_customizeButton", _customizeButton)("_dot", _dot);
    f("_dotsContentScrollSnap", _dotsContentScrollSnap)("_dotsScrollRect", _dotsScrollRect);
    f("_galleriesContentScrollSnap", _galleriesContentScrollSnap)("_galleriesScrollRect", _galleriesScrollRect);
    f("_goToShopButton", _goToShopButton)("_openShopTile", _openShopTile)("_openShopTileButton", _openShopTileButton);
    f("_setAsMyButton", _setAsMyButton)("_shopButton", _shopButton);
}

// Built anew on each call, so that connecting and disconnecting work from the same pairs of button
// and event.
std::vector<ClickRelay<engine::Button>> ChooseGalleryWindowView::ClickRelays() {
    // Both shop buttons say the same.
    return {{_backButton, &BackButtonClickedEvent},
            {_customizeButton, &CustomizeButtonClickedEvent},
            {_openShopTileButton, &OpenShopTileButtonClickedEvent},
            {_setAsMyButton, &SetAsMyButtonClickedEvent},
            {_shopButton, &ShopButtonClickedEvent},
            {_goToShopButton, &ShopButtonClickedEvent}};
}

void ChooseGalleryWindowView::OnEnable() {
    ConnectClickRelays(this, ClickRelays());
}

void ChooseGalleryWindowView::OnDisable() {
    DisconnectClickRelays(this, ClickRelays());
}

// The buttons are exclusive: true leaves only go-to-shop active of the three, false leaves
// customize and set-as-my.
void ChooseGalleryWindowView::SetShopState(bool active) {
    _goToShopButton->Owner().SetActive(active);
    _setAsMyButton->Owner().SetActive(!active);
    _customizeButton->Owner().SetActive(!active);
}

void ChooseGalleryWindowView::ReleaseLayouts() {
    // The caller does not wait; the work goes on in a coroutine of its own.
    ReleaseLayoutsAtEndOfFrame().Forget();
}

engine::Task<> ChooseGalleryWindowView::ReleaseLayoutsAtEndOfFrame() {
    // Disabling the layouts straight away would come before they had placed the newly added pages
    // and dots.
    co_await engine::Yield(engine::Phase::PostLateUpdate);
    ReleaseLayoutOf(_galleriesScrollRect->Content());
    ReleaseLayoutOf(_dotsScrollRect->Content());
}

} // namespace velmora
