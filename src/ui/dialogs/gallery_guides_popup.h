#pragma once

#include "core/settings/popup_data.h"
#include "ui/popups/closable_popup_controller.h"

namespace velmora {

namespace engine {
class Text;
}

class ISettingsService;

/// The editor's four illustrated help texts.
class IGalleryGuidesPopupController : public virtual IPopupControllerOf<> {
public:
    /// Before an opening: whether the player asked for them. Those are a window, which another of the player's
    /// windows may replace; the first visit's are its help, which nothing the player opens covers. Guides that are
    /// up keep what they are.
    virtual void SetIsAskedFor(bool isAskedFor) = 0;
};

class IGalleryGuidesPopupView : public virtual IPopUpView {
public:
    virtual void SetData(const GalleryGuidesPopupData& data) = 0;
};

/// An asset that the gallery scene binds. The popup itself takes its texts from the settings.
struct GalleryGuidesPopupConfig {
    velmora::GalleryGuidesPopupData GalleryGuidesPopupData;

    void Describe(engine::Fields& f) { f("GalleryGuidesPopupData", GalleryGuidesPopupData); }
};

class GalleryGuidesPopupView final : public PopupView, public IGalleryGuidesPopupView {
public:
    void SetData(const GalleryGuidesPopupData& data) override;

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::Text> _placeObjectDescription, _tapAndHoldDescription, _backpackDescription,
        _snapshotDescription;
};

class GalleryGuidesPopupController final : public ClosablePopUpController<IGalleryGuidesPopupView>,
                                           public IGalleryGuidesPopupController {
public:
    GalleryGuidesPopupController(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService);

    void SetIsAskedFor(bool isAskedFor) override;

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) override;

    ISettingsService& _settingsService;
};

} // namespace velmora
