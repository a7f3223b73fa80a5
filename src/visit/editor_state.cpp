/*
 * Runs the editing of a gallery as one state of the visit: events of the panels, the editor and
 * the item taps reach handlers that open dialogs, report analytics and change to the backpack, to
 * the snapshot or out of the visit. `Enter` subscribes and turns editing on, turns of the phone
 * open and close the panels, and `OnVisitEnded` clears up what `Leave` lets stand. A share and a
 * purchase of space run across waits, so they keep a token or the gallery itself to tell whether
 * they still concern the room on show.
 */
#include "visit/editor_state.h"

#include "analytics/flutter_events_service.h"
#include "backend/record_data.h"
#include "data/backpack/backpack_storage.h"
#include "editor/gallery_editor.h"
#include "engine/async/when.h"
#include "engine/base/errors.h"
#include "engine/log/log.h"
#include "model/gallery_backend_repository.h"
#include "purchase/add_space.h"
#include "room/gallery_controller.h"
#include "room/gallery_item_info_controller.h"
#include "room/gallery_scene_controller.h"
#include "screens/hud/add_wall_panel.h"
#include "screens/hud/editor_panel.h"
#include "screens/hud/progress_bar_panel.h"
#include "ui/dialogs/closable_confirmation_popup.h"
#include "ui/dialogs/confirmation_popup.h"
#include "visit/room_contents.h"
#include "visit/sharing_controller.h"

namespace velmora {

// The card gets the dispose token as a value but the visit's as a function, because the state
// outlives its visits and the token has to be asked for anew in each.
GalleryEditorState::GalleryEditorState(
    StateServices& services, IGallerySceneController& owner, IGalleryController& galleryController,
    IGalleryEditorController& editor, IGalleryStorageService& storage, IGalleryItemInfoController& itemTaps,
    IBackpackStorage& backpackStorage, IGalleryProgressBarPanelController& progressBar,
    IGalleryAddWallPanelController& addWallPanel, IConfirmationPopupController& addWallPopup,
    IClosableConfirmationPopupController& exitPopup, IGalleryItemInfoWindowController& cardWindow,
    IFlutterEventsService& analytics, ISharingController& sharingController, IGalleryBackendRepository& repository,
    IDebugController&, engine::Ref<AddSpace> addSpace, GalleryInstancesData& galleryInstancesData)
    : RoomState(services, owner), _galleryController(galleryController), _editor(editor), _itemTaps(itemTaps),
      _backpackStorage(backpackStorage), _progressBar(progressBar), _addWallPanel(addWallPanel),
      _addWallPopup(addWallPopup), _exitPopup(exitPopup), _analytics(analytics), _sharingController(sharingController),
      _repository(repository), _panel(CreateControllerCommand().Execute<IGalleryEditorPanelController>(this)),
      _addSpace(std::move(addSpace)), _galleryInstancesData(galleryInstancesData),
      _hints(services, *this, LayoutActor(), storage, analytics),
      _card(
          cardWindow, analytics, SettingsService(), LayoutActor(), DisposeToken(), [this] { return VisitToken(); },
          [&backpackStorage](std::string id, engine::CancellationToken token) {
              return backpackStorage.GetMySneakerById(id, token);
          }) {
    _addSpace->OnPurchaseSuccess.Add(this, &GalleryEditorState::AddSpace_OnPurchaseSuccess);
    RegisterAs<IGalleryEditorState>();
}

void GalleryEditorState::OnDispose() {
    if (_addSpace)
        _addSpace->OnPurchaseSuccess.RemoveAll(this);
    RoomState::OnDispose();
}

engine::Task<> GalleryEditorState::Enter(engine::CancellationToken token) {
    // Set again at each start, so the first opening of the panel asks the backpack anew: items may
    // have been seen there since.
    _editorPanelFirstShow = true;
    _editor.EnableEditing();

    Listen(_itemTaps.ItemClickedEvent, &GalleryEditorState::OnGalleryItemClicked);
    Listen(_panel.GoBackEvent, &GalleryEditorState::OnGoBack);
    Listen(_panel.GuidesEvent, &GalleryEditorState::OnGuides);
    Listen(_panel.SharingEvent, &GalleryEditorState::OnSharing);
    Listen(_panel.InventoryEvent, &GalleryEditorState::OnInventory);
    Listen(_editor.StartItemEditingEvent, &GalleryEditorState::OnStartItemEditing);
    Listen(_editor.SelectItemEvent, &GalleryEditorState::OnSelectObjectForPlace);
    Listen(_editor.ItemPlacedEvent, &GalleryEditorState::OnItemPlaced);
    Listen(_addWallPanel.AddWallEvent, &GalleryEditorState::OnAddWall);

    _progressBar.Show(std::move(token)).Forget();
    return {};
}

// Also used by `OnPortrait`, so it closes only what both cases must lose; the dialogs, the guides
// and the progress bar are left to the callers.
engine::Task<> GalleryEditorState::Leave(engine::CancellationToken token) {
    return engine::WhenAll(_card.Close(), _hints.CloseTooltips(token), _panel.ClosePopUpAsync(token));
}

void GalleryEditorState::OnLandscape() {
    OpenEditorPanel().Forget();
    _progressBar.Show(DisposeToken()).Forget();
    // The same test guards `OnGalleryItemClicked`: no card comes up while an item is being edited
    // or collides.
    if (!_editor.IsEditOrHasCollisions())
        _card.Reopen();

    const RoomContents room(_galleryController);
    if (_hints.WasIntroduced()) {
        _analytics.CustomizeGalleryScrOpened(room.Total, room.Ids, room.TemplateIds);
    } else {
        _analytics.CustomizeGalleryOnboardingPopupOpened(room.Total, room.Ids, room.TemplateIds);
        _hints.Introduce().Forget();
    }
}

void GalleryEditorState::OnPortrait() {
    // A question and the guides wait beneath the request to turn the phone, which hides them and takes every touch, so
    // that they are there as they were when it is turned back. A question closed here would lose its answer, and the
    // first visit's guides would not come again.
    Leave(DisposeToken()).Forget();
    _progressBar.Hide(DisposeToken()).Forget();
}

void GalleryEditorState::OnVisitEnded() {
    // The state that ends or replaces the visit owns the overlay from now on.
    _isOverlayShared = false;
    _card.Forget();
    CloseDialogsAndBar();
    // The room stays drawn until the next gallery's load begins, which a failed one never does: an item chosen from
    // the backpack would otherwise still wait there for a tap on a slot, and come into it.
    _editor.DisableEditing();
}

void GalleryEditorState::CloseDialogsAndBar() {
    _exitPopup.ClosePopUpAsync(DisposeToken()).Forget();
    _hints.CloseGuides();
    _addWallPopup.ClosePopUpAsync(DisposeToken()).Forget();
    _progressBar.Hide(DisposeToken()).Forget();
}

engine::Task<> GalleryEditorState::OpenEditorPanel() {
    const auto open = [this] {
        _panel.OpenPopUpAsync(None::Value, LayoutActor().PanelsLayer(), DisposeToken()).Forget();
    };
    // Taken before the wait, since a token taken afterwards could belong to a later stay. The
    // query runs under the dispose token, so a stay that ends meanwhile is noticed by the check
    // after it, which leaves the pin and the flag untouched.
    const engine::CancellationToken stay = StayToken();
    open();
    if (_editorPanelFirstShow) {
        const bool hasUnseenItems = co_await _backpackStorage.UnseenItems(DisposeToken());
        if (stay.IsCanceled())
            co_return;
        _panel.SetNewItemsPinActive(hasUnseenItems);
        _editorPanelFirstShow = false;
    }
    // The second opening applies the pin and, after a close, is the one that slides the buttons in.
    if (CanShowPanels())
        open();
}

engine::Task<> GalleryEditorState::OnGoBack() {
    const RoomContents room(_galleryController);
    _analytics.CustomizeGalleryBackBtnClicked(room.Total, room.Ids, room.TemplateIds);
    _analytics.CustomizeGalleryExitPopupOpened();

    const auto answer =
        co_await _exitPopup.OpenPopUpAsync(SettingsService().Gallery().ExitFromGalleryClosableConfirmationPopupData,
                                           LayoutActor().ForegroundLayer(), DisposeToken());
    // An empty answer is no choice, and a state that is no longer active must not change the
    // machine on behalf of an old question.
    if (!answer || !IsActive())
        co_return;
    switch (answer->Value) {
    case ClosableConfirmationPopupResultType::Closed: _analytics.CustomizeGalleryExitPopupClosed(); break;
    case ClosableConfirmationPopupResultType::Confirmed:
        _analytics.CustomizeGalleryExitPopupSaveBtnClicked();
        _editor.DisableEditing();
        ChangeTo<IGallerySnapshotState>();
        break;
    case ClosableConfirmationPopupResultType::Canceled:
        _analytics.CustomizeGalleryExitPopupDontsaveBtnClicked();
        _analytics.CustomizeGallerySessionEnd(room.Total, room.Ids, room.TemplateIds, false);
        LeaveVisit();
        break;
    }
}

// An empty answer is reported as canceled and `Confirmed` as purchased; other values are not
// reported. `IsActive` is not asked, since nothing but analytics follows the wait.
engine::Task<> GalleryEditorState::OnAddWall() {
    _analytics.CustomizeGalleryAddspaceBtnClicked();
    // The answer is only reported: space is bought with the add-space button.
    const auto answer = co_await _addWallPopup.OpenPopUpAsync(SettingsService().Gallery().AddWallConfirmationPopupData,
                                                              LayoutActor().ForegroundLayer(), DisposeToken());
    if (!answer)
        _analytics.CustomizeGalleryAddspaceCanceled();
    else if (answer->Value == ConfirmationPopupResultType::Confirmed)
        _analytics.CustomizeGalleryAddspacePurchased();
}

engine::Task<> GalleryEditorState::OnSharing() {
    _analytics.CustomizeGalleryShareSmBtnClicked();
    // Set before the overlay fades in, so that `OnVisitEnded` can withdraw the claim during the
    // wait. Set afterwards, it would claim an overlay that by then belongs to another state.
    _isOverlayShared = true;
    const engine::CancellationToken visit = VisitToken();
    co_await ShowLoadingOverlay(DisposeToken());
    // A visit that ended while the overlay faded in is not shared, and the state that ended it owns the overlay.
    if (visit.IsCanceled())
        co_return;
    _sharedVisit = visit;
    _sharingNeeded = true;
    // Subscribed before the popup is asked to open, so that its opening is not missed; `AddUnique`
    // keeps repeated requests at one handler.
    _sharingController.Opened.AddUnique(this, &GalleryEditorState::OnSharingControllerOpened);
    _sharingController.OpenPopUpAsync(None::Value, LayoutActor().ForegroundLayer(), DisposeToken()).Forget();
}

engine::Task<> GalleryEditorState::OnSharingControllerOpened() {
    // One share per request: the first raise reads true and leaves false, and a raise without a
    // new request reads false and returns.
    if (!std::exchange(_sharingNeeded, false))
        co_return;
    _sharingController.Opened.Remove(this, &GalleryEditorState::OnSharingControllerOpened);
    // The visit may end between the request and the opening. The popup is then closed without a
    // share, and the overlay is left alone, since `OnVisitEnded` has given it up.
    if (_sharedVisit.IsCanceled()) {
        co_await _sharingController.ClosePopUpAsync(DisposeToken());
        co_return;
    }
    // A visit whose owner could not be fetched is shared without a name.
    const std::shared_ptr<PlayerDto> owner = _repository.Player();
    try {
        co_await _sharingController.Share(owner ? owner->ShortName : std::string(), _sharedVisit);
    } catch (const engine::OperationCanceled&) {
        // A cancelled share skips the hiding below; other failures are logged and go on to it, so
        // that an error does not leave the player behind the overlay.
        throw;
    } catch (...) {
        engine::LogCurrentException();
    }
    // However the share went, and whichever state of the edit is on now, the player gets the room back.
    if (std::exchange(_isOverlayShared, false))
        co_await HideLoadingOverlay(DisposeToken());
}

void GalleryEditorState::OnAddWallShowed() {
    _panel.ClosePopUpAsync(DisposeToken()).Forget();
}

void GalleryEditorState::OnGalleryItemClicked(std::string itemId) {
    if (!_editor.IsEditOrHasCollisions())
        _card.Open(std::move(itemId));
}

void GalleryEditorState::OnInventory() {
    auto* inventory = StatesController().TryGetState<IGalleryInventoryState>();
    if (!inventory)
        return;
    _analytics.CustomizeGalleryBackpackOpened(true);
    _progressBar.Hide(DisposeToken()).Forget();
    // Written on both ways into the backpack, since an earlier choice for a slot may have left it
    // true.
    inventory->ForPlacingConcreteItem = false;
    ChangeTo<IGalleryInventoryState>();
}

void GalleryEditorState::OnSelectObjectForPlace(GalleryItemType mask) {
    auto* inventory = StatesController().TryGetState<IGalleryInventoryState>();
    if (!inventory)
        return;
    _analytics.CustomizeGalleryBackpackOpened(false);
    inventory->ForPlacingConcreteItem = true;
    inventory->Filter = mask;
    ChangeTo<IGalleryInventoryState>();
}

engine::Task<> GalleryEditorState::AddSpace_OnPurchaseSuccess() {
    // Read before the wait, because another purchase could replace it meanwhile.
    const StorageGalleryDataPtr gallery = _addSpace->PurchasedGallery();
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData.GetDto();
    // `IsEditing` is asked after the wait: the room may have been left or reloaded while the data
    // was fetched, and the space must not go to another one.
    if (!instances || !instances->Metadata || !instances->Metadata->AdditionalSpaceSize || !IsEditing(gallery))
        co_return;
    // Only a positive width is added: 2.5 reaches `AddSpace`, 0 does not.
    if (const float width = instances->Metadata->AdditionalSpaceSize->Width; width > 0)
        _galleryController.AddSpace(width, true);
}

bool GalleryEditorState::IsEditing(const StorageGalleryDataPtr& gallery) const {
    if (IsDisposed() || !gallery || gallery != _repository.CurrentGalleryData())
        return false;
    // No current state counts as not editing. Four states count as editing, because the purchase
    // can end with the backpack open or an item in hand.
    const engine::Ref<IRunnableState> state = StatesController().CurrentState();
    return state && (state.As<IGalleryEditorState>() || state.As<IGalleryEditorBackpackState>() ||
                     state.As<IGalleryEditorPlacingState>() || state.As<IGalleryInventoryState>());
}

} // namespace velmora
