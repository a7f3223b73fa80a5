#pragma once

#include "model/gallery_data.h"
#include "screens/shop/shop_panel_view.h"
#include "ui/popups/pooled_popup_controller.h"

#include <string>

namespace velmora {

namespace engine {
class Text;
}

class ButtonActor;
class IScreenService;
class ISettingsService;

/// What a preview of a gallery for sale could show. Nothing fills it yet.
struct GalleryPreviewPanelData {
    std::string CollectionDescription, CollectionTitle;
    GalleryDataPtr GalleryData;
    std::string Price;
};

class IGalleryShopPreviewPanelView : public virtual IShopPanelView {
public:
    engine::Event<> BackClickedEvent, BuyClickedEvent;

    /// Puts the gallery's price on the buy button.
    virtual void SetData(const GalleryData& data) = 0;
};

class GalleryShopPreviewPanelView final : public ShopPanelView, public IGalleryShopPreviewPanelView {
public:
    void SetData(const GalleryData& data) override;

    void Describe(engine::Fields& f) override;

private:
    std::vector<ClickRelay> ClickRelays() override {
        return {{_backButton, &BackClickedEvent}, {_buyButton, &BuyClickedEvent}};
    }

    engine::Ref<ButtonActor> _backButton, _buyButton;
    engine::Ref<engine::Text> _buyButtonTitle;
};

/// The HUD over a gallery for sale: back, and buy. It tells of the presses and leaves the rest to its opener, which
/// also decides whether the buy button shows the price: the panel does not pass its data on to the view.
class IGalleryShopPreviewPanelController : public virtual IPopupControllerOf<GalleryDataPtr> {
public:
    /// Not raised once a close has begun.
    engine::Event<> BackClickedEvent, BuyClickedEvent;
};

class GalleryShopPreviewPanelController final
    : public PooledPopUpController<IGalleryShopPreviewPanelView, GalleryDataPtr>,
      public IGalleryShopPreviewPanelController {
public:
    GalleryShopPreviewPanelController(IInstantiateActorCommand& instantiateActorCommand,
                                      ISettingsService& settingsService, IScreenService& screenService);

private:
    using Token = engine::CancellationToken;

    engine::Task<> OnOpenedAsync(ViewRef view, GalleryDataPtr data, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, GalleryDataPtr data, Token token) override;
    void OnBackClicked() { BackClickedEvent.Raise(); }
    void OnBuyClicked() { BuyClickedEvent.Raise(); }

    ISettingsService& _settingsService;
    IScreenService& _screenService;
};

} // namespace velmora
