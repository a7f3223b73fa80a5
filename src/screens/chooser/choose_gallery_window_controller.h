#pragma once

#include "screens/chooser/choose_gallery_window.h"
#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

class IChooseGalleryTooltipController;
class ICreateControllerCommand;
class IGalleryStorageService;
class IGetActorCommand;
class IScreenService;
class ISettingsService;
class IUILayoutActor;

/// Reads the galleries from the storage at the first opening and after the storage has changed them; otherwise it
/// shows the list it is given. Each opening makes new tiles and loads their snapshots anew.
class ChooseGalleryWindowController final
    : public PooledPopUpController<IChooseGalleryWindowView, std::shared_ptr<GalleriesDataList>>,
      public IChooseGalleryWindowController {
public:
    ChooseGalleryWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                  ICreateControllerCommand& createControllerCommand, IGetActorCommand& getActorCommand,
                                  IGalleryStorageService& galleryStorageService, ISettingsService& settingsService,
                                  IScreenService& screenService);

    GalleryDataPtr SelectedGallery() const override { return _selectedGallery; }
    void SelectGallery(const std::string& id) override;

    /// Marks the list to be read again, and stores the gallery's new name and visibility.
    void OnSavePreferencesWindow(GalleryDataPtr data);

private:
    using List = std::shared_ptr<GalleriesDataList>;
    using Token = engine::CancellationToken;

    engine::Task<> OnOpeningAsync(ViewRef view, List dataList, Token token) override;
    engine::Task<> OnOpenedAsync(ViewRef view, List dataList, Token token) override;
    engine::Task<> OnClosingAsync(ViewRef view, List dataList, Token token) override;
    engine::Task<> OnClosedAsync(List dataList, Token token) override;
    void OnDispose() override;

    engine::Task<> ReadGalleries(GalleriesDataList& dataList);
    void AddDot(IChooseGalleryWindowView& view);
    engine::Task<> LoadSnapshot(engine::Ref<IChooseGalleryWindowTileActor> tile, GalleryDataPtr data);

    void OnScrollRectValueChanged(engine::Vector2 position);
    void OnScrollDots(engine::Vector2 position);
    void OnSelectionChanged(int index);
    void OnClickOnGallerySettingsTile();
    void OnCustomizeButtonClicked();
    void OnShopClicked() { ShopClickedEvent.Raise(); }
    void OnBackClicked() { ExitEvent.Raise(); }
    void OnCloseClicked();
    void OnGalleriesChanged() { _isDirty = true; }
    /// The tile of the current page; none on the shop's page or without galleries.
    std::optional<size_t> CurrentTile() const;

    IGalleryStorageService& _galleryStorageService;
    ISettingsService& _settingsService;
    engine::Ref<IUILayoutActor> _uiLayoutActor;
    IChooseGalleryTooltipController& _chooseGalleryTooltipController;

    bool _isDirty = true;
    std::string _lastGalleryId;
    GalleryDataPtr _selectedGallery;
};

} // namespace velmora
