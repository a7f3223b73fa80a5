#pragma once

#include "ui/popups/pooled_popup_controller.h"
#include "ui/popups/popup_view.h"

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

class IGalleryShopInfoPanelView : public virtual IPopUpView {
public:
    engine::Event<> ClickedEvent;

    /// Jumps the button out of sight, then slides it in.
    virtual engine::Task<> Show(float duration, const IScreenService& screenService,
                                engine::CancellationToken token) = 0;
    /// Jumps the button into place, then slides it out.
    virtual engine::Task<> Hide(float duration, const IScreenService& screenService,
                                engine::CancellationToken token) = 0;
    virtual void SetData(const GalleryInfoPopupData& data) = 0;
};

class GalleryShopInfoPanelView final : public PopupView, public IGalleryShopInfoPanelView {
public:
    engine::Task<> Show(float duration, const IScreenService& screenService, engine::CancellationToken token) override;
    engine::Task<> Hide(float duration, const IScreenService& screenService, engine::CancellationToken token) override;
    void SetData(const GalleryInfoPopupData& data) override;

    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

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
