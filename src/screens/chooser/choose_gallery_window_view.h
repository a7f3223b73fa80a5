/*
 * Declares the view behind the gallery window, which exposes its scroll widgets, dot template and
 * shop page to the controller and raises click events. The controller fills the inherited Dots and
 * Tiles; this class holds only the fixed widgets, bound through Describe.
 */
#pragma once

#include "screens/chooser/choose_gallery_window.h"
#include "ui/widgets/click_relay.h"

namespace velmora {

namespace engine {
class Button;
}

class ChooseGalleryWindowView final : public PopupView, public IChooseGalleryWindowView {
public:
    // This accessor and those below dereference their references without a test, so the fields
    // must be bound before a controller uses the view.
    engine::RectTransform& Dot() const override { return *_dot; }
    engine::ScrollSnap& DotsContentScrollSnap() const override { return *_dotsContentScrollSnap; }
    engine::ScrollView& DotssScrollRect() const override { return *_dotsScrollRect; }
    engine::ScrollSnap& GalleriesContentScrollSnap() const override { return *_galleriesContentScrollSnap; }
    engine::ScrollView& GalleriesScrollRect() const override { return *_galleriesScrollRect; }
    engine::RectTransform& OpenShopTile() const override { return *_openShopTile; }

    void SetData(std::shared_ptr<GalleriesDataList> dataList) override { _galleriesDataList = std::move(dataList); }
    void ReleaseLayouts() override;
    void SetShopState(bool active) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Used by both OnEnable and OnDisable, so a button added to this list is connected and
    // disconnected alike.
    std::vector<ClickRelay<engine::Button>> ClickRelays();
    engine::Task<> ReleaseLayoutsAtEndOfFrame();

    engine::Ref<engine::Button> _backButton, _customizeButton, _goToShopButton, _openShopTileButton, _setAsMyButton,
        _shopButton;
    engine::Ref<engine::RectTransform> _dot, _openShopTile;
    engine::Ref<engine::ScrollSnap> _dotsContentScrollSnap, _galleriesContentScrollSnap;
    engine::Ref<engine::ScrollView> _dotsScrollRect, _galleriesScrollRect;

    // Shared with the controller, which may refill the same object at a later opening.
    std::shared_ptr<GalleriesDataList> _galleriesDataList;
};

} // namespace velmora
