#pragma once

#include "screens/backpack/backpack_window.h"
#include "visit/room_state.h"
#include "visit/state_interfaces.h"

namespace velmora {

class IBackpackStorage;
class IGalleryController;
class IGalleryEditorController;
class IGallerySceneController;

/// Lasts while the backpack is open, and until the editor has said what became of the item that was picked. It answers
/// the window's requests from the backpack's storage.
class GalleryInventoryState final : public RoomState, public IGalleryInventoryState {
public:
    GalleryInventoryState(StateServices& services, IGallerySceneController& owner,
                          IGalleryEditorController& galleryEditorController, IBackpackStorage& backpackStorage,
                          IGalleryController& galleryController);

    /// The stacks without the items that stand in the gallery.
    std::vector<BackpackItemData> FilterByStatusInGallery(const std::vector<BackpackItemData>& stacks) const;

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> Leave(engine::CancellationToken token) override;
    void OnLandscape() override { ReopenInventory().Forget(); }
    void OnPortrait() override { _backpackWindowController.ClosePopUpAsync(DisposeToken()).Forget(); }

    engine::Task<> OpenInventory();
    engine::Task<> ReopenInventory();
    void OnSelectPlaceForObject() { ChangeTo<IGalleryEditorPlacingState>(); }

    engine::Task<> OnInventoryOpened();
    engine::Task<> OnSubtypeSelected(std::string subtypeId);
    engine::Task<> OnAddNewItems(std::string category);
    /// The answer, or nothing if the request has failed or `superseded` has been cancelled. Only the failure of a
    /// request that has not been superseded is logged and shown.
    template <class Answer>
    engine::Task<std::optional<Answer>> Request(engine::Task<Answer> request, engine::CancellationToken superseded);
    void DropRequests();

    IGalleryEditorController& _galleryEditorController;
    IBackpackStorage& _backpackStorage;
    IGalleryController& _galleryController;
    IBackpackWindowController& _backpackWindowController;

    BackpackWindowData _data;
    /// The item that the window closed with.
    BackpackItemPtr _result;
    /// Of the latest request for tabs, and for items. They only mark it as superseded: its answer is still cached.
    engine::CancellationSource _cancellationTokenSourceForSubtypes, _cancellationTokenSourceForItems;
};

} // namespace velmora
