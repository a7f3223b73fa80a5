#pragma once

#include "screens/chooser/choose_gallery_preferences_window.h"
#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

class IChooseGalleryVisibilityPopupController;
class IConfirmationBadgePopupController;
class ICreateControllerCommand;
class IGalleryStorageService;
class IGetActorCommand;
class IScreenService;
class ISettingsService;
class IUILayoutActor;

/// Save is offered while the name or the visibility differs from the gallery's, the name counting from three
/// characters on. The picker and the reset's confirmation open on the foreground layer.
class ChooseGalleryPreferencesWindowController final
    : public PooledPopUpController<IChooseGalleryPreferencesWindowView, GalleryDataPtr, GalleryDataPtr>,
      public IChooseGalleryPreferencesWindowController {
public:
    /// The shortest name, in UTF-16 units.
    static constexpr size_t MinimumNameLength = 3;

    ChooseGalleryPreferencesWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                             ICreateControllerCommand& createControllerCommand,
                                             IGetActorCommand& getActorCommand,
                                             IConfirmationBadgePopupController& confirmationBadgePopupController,
                                             IGalleryStorageService& galleryStorageService,
                                             ISettingsService& settingsService, IScreenService& screenService);

private:
    using Token = engine::CancellationToken;

    engine::Task<> OnOpeningAsync(ViewRef view, GalleryDataPtr data, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, GalleryDataPtr data, Token token) override;

    void OnNameValueChanged(const std::string& name);
    engine::Task<> OnVisibilitySetupNeeded();
    void OnSave();
    engine::Task<> OnReset();
    void OnExit() { BackButtonClickedEvent.Raise(); }
    /// The visibility that is shown, or the gallery's when the text names none.
    GalleryVisibilityType ShownVisibility() const;
    void UpdateSaveButton();

    IChooseGalleryVisibilityPopupController& _chooseGalleryVisibilityPopupController;
    IConfirmationBadgePopupController& _confirmationBadgePopupController;
    IGalleryStorageService& _galleryStorageService;
    ISettingsService& _settingsService;
    engine::Ref<IUILayoutActor> _uiLayoutActor;

    /// The gallery that the window was opened with, which a save changes and hands on.
    GalleryDataPtr _inputData;
    bool _isNameDirty = false, _isVisibilityDirty = false;
};

} // namespace velmora
