/*
 * Declares the controller that puts the info card behind the window interface, on top of the
 * pooled pop-up base. Callers open the card first and then hand it an item, since opening itself
 * carries no data. The factory and the storage are not used here but passed on to the view with
 * each item.
 */
#pragma once

#include "screens/backpack/item_info_card_view.h"
#include "screens/backpack/item_info_window.h"
#include "ui/popups/pooled_popup_controller.h"

namespace velmora {

class ISettingsService;

class GalleryItemInfoCardWindowController final : public PooledPopUpController<IGalleryItemInfoCardView>,
                                                  public IGalleryItemInfoWindowController {
public:
    GalleryItemInfoCardWindowController(IInstantiateActorCommand& instantiateActorCommand,
                                        ISettingsService& settingsService,
                                        IBackpackWindowActorsFactory& backpackWindowActorsFactory,
                                        IBackpackStorage& backpackStorage);

    void SetItemInfo(BackpackItemPtr data) override;
    void ShowItemLoader(float spinnerSpeed) override;
    void HideItemLoader() override;
    void ShowTryAgain() override;
    void HideTryAgain() override;

private:
    engine::Task<> OnOpeningAsync(ViewRef view, None data, engine::CancellationToken token) override;
    engine::Task<> OnClosingAsync(ViewRef view, None data, engine::CancellationToken token) override;
    void OnClose();
    void OnTryAgain() { TryAgainEvent.Raise(); }

    // Both are plain references, not owned, so they have to outlive the controller.
    IBackpackWindowActorsFactory& _backpackWindowActorsFactory;
    IBackpackStorage& _backpackStorage;
};

} // namespace velmora
