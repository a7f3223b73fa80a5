#pragma once

#include "core/settings/tooltip_data.h"
#include "ui/popups/closable_popup_controller.h"

namespace velmora {

namespace engine {
class Text;
}

class IScreenService;
class ISettingsService;

/// The welcome to the editor, which slides in from the right and stays until it is closed.
class IGalleryIntroduceTooltipController : public virtual IPopupControllerOf<> {};

class IGalleryIntroduceTooltipView : public virtual IPopUpView {
public:
    engine::Event<> ExitClickedEvent;

    virtual void SetData(const GalleryIntroduceTooltipData& data) = 0;
};

/// An asset that the gallery scene binds. The tooltip itself takes its texts from the settings.
struct GalleryIntroduceTooltipsConfig {
    velmora::GalleryIntroduceTooltipData GalleryIntroduceTooltipData;

    void Describe(engine::Fields& f) { f("GalleryIntroduceTooltipData", GalleryIntroduceTooltipData); }
};

/// Its button closes it only if it is also one of the close buttons.
class GalleryIntroduceTooltipView final : public PopupView, public IGalleryIntroduceTooltipView {
public:
    void SetData(const GalleryIntroduceTooltipData& data) override;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _title, _description, _buttonTitle;
    engine::Ref<engine::Button> _button;
};

class GalleryIntroduceTooltipController final : public ClosablePopUpController<IGalleryIntroduceTooltipView>,
                                                public IGalleryIntroduceTooltipController {
public:
    GalleryIntroduceTooltipController(IInstantiateActorCommand& instantiateActorCommand,
                                      ISettingsService& settingsService, IScreenService& screenService);

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) override;

    ISettingsService& _settingsService;
};

} // namespace velmora
