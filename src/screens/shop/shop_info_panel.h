#pragma once

#include "screens/shop/shop_panel_view.h"
#include "ui/popups/pooled_popup_controller.h"

#include <string>

namespace velmora {

namespace engine {
class Text;
}

class ButtonActor;
class IGallerySceneController;
class IScreenService;
class ISettingsService;

struct GalleryInfoPopupData {
    std::string CollectionDescription, CollectionTitle;
};

class IGalleryShopInfoPanelView : public virtual IShopPanelView {
public:
    engine::Event<> ClickedEvent;

    virtual void SetData(const GalleryInfoPopupData& data) = 0;
};

class GalleryShopInfoPanelView final : public ShopPanelView, public IGalleryShopInfoPanelView {
public:
    void SetData(const GalleryInfoPopupData& data) override;

    void Describe(engine::Fields& f) override;

private:
    std::vector<ClickRelay> ClickRelays() override { return {{_button, &ClickedEvent}}; }

    engine::Ref<ButtonActor> _button;
    engine::Ref<engine::Text> _description, _title;
};

/// A gallery's collection in a few words, and one button. The texts are the view's own: the panel does not pass its
/// data on. It is disposed with the gallery scene.
class IGalleryShopInfoPanelController : public virtual IPopupControllerOf<GalleryInfoPopupData> {
public:
    /// The button was pressed while the panel was open.
    engine::Event<> ClickedEvent;
};

class GalleryShopInfoPanelController final
    : public PooledPopUpController<IGalleryShopInfoPanelView, GalleryInfoPopupData>,
      public IGalleryShopInfoPanelController {
public:
    GalleryShopInfoPanelController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
                                   IScreenService& screenService, IGallerySceneController& sceneController);

private:
    using Token = engine::CancellationToken;

    engine::Task<> OnOpeningAsync(ViewRef view, GalleryInfoPopupData data, Token token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, GalleryInfoPopupData data, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, GalleryInfoPopupData data, Token token) override;
    void OnClicked() { ClickedEvent.Raise(); }

    ISettingsService& _settingsService;
    IScreenService& _screenService;
};

} // namespace velmora
