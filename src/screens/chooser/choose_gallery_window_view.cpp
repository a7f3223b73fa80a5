#include "screens/chooser/choose_gallery_window_view.h"

#include "engine/async/wait.h"
#include "engine/canvas/button.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"

namespace velmora {
namespace {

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

void ChooseGalleryWindowView::OnEnable() {
    _backButton->ClickEvent.Add(this, [this] { BackButtonClickedEvent.Raise(); });
    _customizeButton->ClickEvent.Add(this, [this] { CustomizeButtonClickedEvent.Raise(); });
    _openShopTileButton->ClickEvent.Add(this, [this] { OpenShopTileButtonClickedEvent.Raise(); });
    _setAsMyButton->ClickEvent.Add(this, [this] { SetAsMyButtonClickedEvent.Raise(); });
    // Both shop buttons say the same.
    _shopButton->ClickEvent.Add(this, [this] { ShopButtonClickedEvent.Raise(); });
    _goToShopButton->ClickEvent.Add(this, [this] { ShopButtonClickedEvent.Raise(); });
}

void ChooseGalleryWindowView::OnDisable() {
    for (const auto& button :
         {_backButton, _customizeButton, _openShopTileButton, _setAsMyButton, _shopButton, _goToShopButton})
        if (button)
            button->ClickEvent.RemoveAll(this);
}

void ChooseGalleryWindowView::SetShopState(bool active) {
    _goToShopButton->Owner().SetActive(active);
    _setAsMyButton->Owner().SetActive(!active);
    _customizeButton->Owner().SetActive(!active);
}

void ChooseGalleryWindowView::ReleaseLayouts() {
    ReleaseLayoutsAtEndOfFrame().Forget();
}

engine::Task<> ChooseGalleryWindowView::ReleaseLayoutsAtEndOfFrame() {
    co_await engine::Yield(engine::Phase::PostLateUpdate);
    ReleaseLayoutOf(_galleriesScrollRect->Content());
    ReleaseLayoutOf(_dotsScrollRect->Content());
}

} // namespace velmora
