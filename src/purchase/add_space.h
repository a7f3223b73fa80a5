#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "model/storage_gallery_data.h"
#include "ui/popups/card_slot.h"

#include <memory>

namespace velmora {

namespace engine {
class Button;
class Text;
} // namespace engine

class AddSpaceButton;
class AddSpaceController;
class AddSpacePopup;
class AddSpacePopupController;
class GalleryInstancesData;
class IDtoRepository;
class IGalleryBackendRepository;
class IGallerySceneStateController;
class IUILayoutActor;
class UiStateAnimation;

/// Buys the next space of wall for the gallery in the room: the button at the room's end opens the popup, whose upgrade
/// posts the purchase, and a display of progress and then of the result follows. One purchase runs at a time.
///
/// An accepted purchase raises the gallery's `CurrentSpaceCount` at once and, once its display has gone,
/// `OnPurchaseSuccess`, on which the room widens and the camera follows. A refusal or a failure ends with the error
/// display, and a request that has not come back within `_timeoutDuration` with the time-out display, which stays
/// until the player dismisses it. Lives in the start-up scene, on the object of its `AddSpaceController`.
///
/// A purchase outlives its visit only to its answer: the gallery's counts still follow it, but its displays go as the
/// visit ends, and neither event is raised after that.
///
/// The popup and the displays that follow it are one card of the UI layout's slot, though drawn on a canvas of their
/// own: a window while the popup asks, a question from the upgrade until the last display has gone.
class AddSpace final : public engine::Component, public engine::IInjectable, public ICard {
public:
    enum class PopupType { Success, Error, Timeout };

    engine::Event<> OnPurchaseSuccess;
    /// After the error display, or once the time-out display has been dismissed.
    engine::Event<> OnPurchaseFail;
    /// True when the progress display comes up, false when its removal begins; also when a request that outlived its
    /// display has come back.
    engine::Event<bool> OnProcessToggled;

    bool IsProcessShowing() const { return _isProcessShowing; }
    /// From the upgrade until the request has come back.
    bool IsPurchasing() const { return _isPurchasing; }
    /// The visit of the purchase under way, or of the last one: what waits after one of its events takes this first.
    engine::CancellationToken PurchaseVisit() const { return _purchaseVisit; }
    /// The gallery of the purchase that was accepted last, as the room loaded it; null before one.
    const StorageGalleryDataPtr& PurchasedGallery() const { return _purchasedGallery; }

    AddSpaceController& Controller() const { return *_addSpaceController; }
    AddSpaceButton& Button() const { return *_button; }
    AddSpacePopup& Popup() const { return *_popup; }
    UiStateAnimation& SuccessUI() const { return *_successUI; }
    UiStateAnimation& FailUI() const { return *_failUI; }

    /// For the dismiss control of the time-out display.
    void HideTimeoutPopup();
    /// What the timer does when it runs out.
    void TimerFinished();
    /// Takes the popup away, without a word, unless a purchase is under way.
    void DropPopup();
    /// Takes the button and the popup away at once: the offer is for a room that has gone, or is not the player's.
    void WithdrawOffer();

    CardRole Role() const override { return _cardRole; }
    /// Closes the popup, or takes the displays away; a purchase goes on unseen.
    engine::Task<> GiveWayAsync(engine::CancellationToken token) override;

    void Inject(engine::Container& container) override { container.Call(this, &AddSpace::Construct); }
    void Describe(engine::Fields& f) override;

private:
    void Construct(IDtoRepository& dtoRepository, IGalleryBackendRepository& galleryBackendRepository,
                   IGallerySceneStateController& sceneState, IUILayoutActor& layout);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Task<> OnButtonClicked();
    void OnPopupClosed();
    bool HoldsCard() const { return _cards && _cards->Holder().Get() == this; }
    void ReleaseCard();
    void OnVisitEnded();
    /// The display comes only while the purchase holds the card.
    engine::Task<> ShowDisplay(UiStateAnimation& display);
    engine::Task<> OnUpgradeRequest();
    void OnSpaceUpdated(int current, int max);
    /// Buys nothing once `visit` has ended: the gallery that is current then is another visit's.
    engine::Task<> TryPurchaseSpace(engine::CancellationToken visit);
    void SetIsProcessShowing(bool showing);
    void ShowProcess();
    void StartTimer();
    void StopTimer() { ++_timerRun; }
    engine::Task<> RunTimer(unsigned run);
    engine::Task<> ScheduleHideProcess(PopupType type);
    void HideResult(PopupType type);

    IDtoRepository* _dtoRepository = nullptr;
    IGalleryBackendRepository* _galleryBackendRepository = nullptr;
    IGallerySceneStateController* _sceneState = nullptr;
    engine::Ref<CardSlot> _cards;
    CardRole _cardRole = CardRole::Window;
    std::shared_ptr<GalleryInstancesData> _galleryInstancesData;
    engine::Ref<AddSpaceController> _addSpaceController;
    engine::Ref<AddSpaceButton> _button;
    engine::Ref<AddSpacePopupController> _popupController;
    engine::Ref<AddSpacePopup> _popup;
    engine::Ref<UiStateAnimation> _processUI, _successUI, _failUI, _timeoutUI;
    engine::Ref<engine::Text> _text;
    /// Authored to dismiss the time-out display.
    engine::Ref<engine::Button> _timeoutDismiss;
    /// The display of the result that is up, or was last.
    engine::Ref<UiStateAnimation> _resultUI;

    float _timeoutDuration = 20;
    float _currentTime = 0;
    /// Counts the timer's starts and stops: a run that finds another number has been stopped.
    unsigned _timerRun = 0;
    bool _isProcessShowing = false, _isPurchasing = false;
    StorageGalleryDataPtr _purchasedGallery;
    /// Of the purchase under way, or of the last one.
    engine::CancellationToken _purchaseVisit;
};

} // namespace velmora
