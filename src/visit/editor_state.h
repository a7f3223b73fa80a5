#pragma once

#include "core/gestures/gesture_listener.h"
#include "model/gallery_item.h"
#include "model/storage_gallery_data.h"
#include "visit/editor_hints.h"
#include "visit/room_state.h"
#include "visit/sneaker_card.h"
#include "visit/state_interfaces.h"

namespace velmora {

class AddSpace;
class GalleryInstancesData;
class IBackpackStorage;
class IClosableConfirmationPopupController;
class IConfirmationPopupController;
class IDebugController;
class IGalleryAddWallPanelController;
class IGalleryBackendRepository;
class IGalleryController;
class IGalleryEditorController;
class IGalleryEditorPanelController;
class IGalleryItemInfoController;
class IGalleryProgressBarPanelController;
class IGallerySceneController;
class ISharingController;

/// The player's own gallery, open for editing and with nothing in hand. It starts afresh after every drag and every
/// look into the backpack; editing stays on meanwhile.
class GalleryEditorState final : public RoomState,
                                 public IGalleryEditorState,
                                 public IVelmoraGestureRecognizerListener {
public:
    /// Asking for the debug overlay creates it.
    GalleryEditorState(StateServices& services, IGallerySceneController& owner, IGalleryController& galleryController,
                       IGalleryEditorController& editor, IGalleryStorageService& storage,
                       IGalleryItemInfoController& itemTaps, IBackpackStorage& backpackStorage,
                       IGalleryProgressBarPanelController& progressBar, IGalleryAddWallPanelController& addWallPanel,
                       IConfirmationPopupController& addWallPopup, IClosableConfirmationPopupController& exitPopup,
                       IGalleryItemInfoWindowController& cardWindow, IFlutterEventsService& analytics,
                       ISharingController& sharingController, IGalleryBackendRepository& repository, IDebugController&,
                       engine::Ref<AddSpace> addSpace, GalleryInstancesData& galleryInstancesData);

    // It is not added to the gesture hub, and would consume nothing there.
    GestureListenerPriority Priority() const override { return GestureListenerPriority::All; }
    GestureListenerPriority LockFilter() const override { return GestureListenerPriority::None; }
    bool GestureStateChanged(GestureMode, engine::GestureRecognizerState) override { return false; }
    void GestureUnlocked() override {}

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> Leave(engine::CancellationToken token) override;
    void OnLandscape() override;
    void OnPortrait() override;
    void OnVisitEnded() override;
    void OnDispose() override;

    engine::Task<> OpenEditorPanel();
    /// What stays up when the state hands over to another of the same visit.
    void CloseDialogsAndBar();

    engine::Task<> OnGoBack();
    engine::Task<> OnAddWall();
    engine::Task<> OnSharing();
    engine::Task<> OnSharingControllerOpened();
    void OnGuides() { _hints.OpenGuides(true); }
    void OnItemPlaced(engine::Ref<IGalleryItem> item) { _hints.Explain(*item); }
    void OnGalleryItemClicked(std::string itemId);
    void OnInventory();
    void OnSelectObjectForPlace(GalleryItemType mask);
    /// Listened to for the state's whole life, since the purchase may end while an object is in hand.
    engine::Task<> AddSpace_OnPurchaseSuccess();
    /// Whether the room is being edited, in any of the editor's states, and still shows that load of the gallery.
    bool IsEditing(const StorageGalleryDataPtr& gallery) const;

    // Subscribed to nothing: the add-wall panel stays parked, and the loading state raises the overlay.
    void OnAddWallShowed();
    void OnAddWallHidden() { OpenEditorPanel().Forget(); }
    engine::Task<> OnGalleryStartLoad(engine::CancellationToken token) { return ShowLoadingOverlay(std::move(token)); }

    IGalleryController& _galleryController;
    IGalleryEditorController& _editor;
    IGalleryItemInfoController& _itemTaps;
    IBackpackStorage& _backpackStorage;
    IGalleryProgressBarPanelController& _progressBar;
    IGalleryAddWallPanelController& _addWallPanel;
    IConfirmationPopupController& _addWallPopup;
    IClosableConfirmationPopupController& _exitPopup;
    IFlutterEventsService& _analytics;
    ISharingController& _sharingController;
    IGalleryBackendRepository& _repository;
    IGalleryEditorPanelController& _panel;
    engine::Ref<AddSpace> _addSpace;
    GalleryInstancesData& _galleryInstancesData;
    EditorHints _hints;
    SneakerCard _card;
    /// The backend has not been asked for unseen items since the state started.
    bool _editorPanelFirstShow = false;
    /// The share popup has been asked to open, and its opening is to start the share.
    bool _sharingNeeded = false;
    /// Of the visit whose share the popup is asked to open for: the share ends with it.
    engine::CancellationToken _sharedVisit;
    /// The loading overlay is up for a share, which takes it down when it ends, whichever state of the edit follows
    /// the one that started it.
    bool _isOverlayShared = false;
};

} // namespace velmora
