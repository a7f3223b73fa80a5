#include "purchase/add_space.h"

#include "backend/dto_repository.h"
#include "backend/record_data.h"
#include "bridge/gallery_scene_state_controller.h"
#include "engine/async/frame_loop.h"
#include "engine/async/wait.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/log/log.h"
#include "model/gallery_backend_repository.h"
#include "purchase/add_space_button.h"
#include "purchase/add_space_controller.h"
#include "purchase/add_space_popup.h"
#include "purchase/add_space_popup_controller.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/widgets/ui_state_animation.h"

#include <fmt/format.h>

namespace velmora {

VELMORA_COMPONENT(AddSpace);

namespace {

// The pauses of the add-space displays, in seconds of game time.
constexpr float ProcessLinger = 0.5f;
constexpr float ResultLinger = 1.5f;

} // namespace

void AddSpace::Construct(IDtoRepository& dtoRepository, IGalleryBackendRepository& galleryBackendRepository,
                         IGallerySceneStateController& sceneState, IUILayoutActor& layout) {
    _dtoRepository = &dtoRepository;
    _galleryBackendRepository = &galleryBackendRepository;
    _sceneState = &sceneState;
    _cards = &layout.Cards();
    _sceneState->ExitGallery.Add(this, &AddSpace::OnVisitEnded);
}

void AddSpace::OnEnable() {
    _button->ClickEvent().Add(this, &AddSpace::OnButtonClicked);
    _popup->OnUpgradeRequest.Add(this, &AddSpace::OnUpgradeRequest);
    _popup->OnClose.Add(this, &AddSpace::OnPopupClosed);
    _addSpaceController->SpaceStateUpdated.Add(this, &AddSpace::OnSpaceUpdated);
    if (_timeoutDismiss)
        _timeoutDismiss->ClickEvent.Add(this, &AddSpace::HideTimeoutPopup);
}

void AddSpace::OnDisable() {
    if (_button)
        _button->ClickEvent().RemoveAll(this);
    if (_popup) {
        _popup->OnUpgradeRequest.RemoveAll(this);
        _popup->OnClose.RemoveAll(this);
    }
    if (_addSpaceController)
        _addSpaceController->SpaceStateUpdated.RemoveAll(this);
    if (_timeoutDismiss)
        _timeoutDismiss->ClickEvent.RemoveAll(this);
}

void AddSpace::OnDestroy() {
    if (_sceneState)
        _sceneState->ExitGallery.RemoveAll(this);
    StopTimer();
    ReleaseCard();
    OnPurchaseSuccess.Clear();
    OnPurchaseFail.Clear();
}

engine::Task<> AddSpace::OnButtonClicked() {
    _button->Hide(true).Forget();
    _cardRole = CardRole::Window;
    if (_cards && !co_await _cards->ClaimAsync(this, _sceneState->VisitToken())) {
        _addSpaceController->ShowButtonIfAtEnd();
        co_return;
    }
    // The price is read now, so that a metadata request that failed before is tried again.
    const bool hasPrompt = co_await _popupController->SetPrompt();
    // Another card may have taken the popup's place meanwhile, or the account may have changed.
    if (hasPrompt && (!_cards || HoldsCard()) && _addSpaceController->IsOfferStanding()) {
        co_await _popup->Animation().PlayIntro();
        co_return;
    }
    if (_cardRole == CardRole::Window)
        ReleaseCard();
    _addSpaceController->ShowButtonIfAtEnd();
}

void AddSpace::OnPopupClosed() {
    if (_cardRole == CardRole::Window)
        ReleaseCard();
}

void AddSpace::DropPopup() {
    if (!_popup->Animation().IsShown())
        return;
    _popup->Animation().Hide();
    if (_cardRole == CardRole::Window)
        ReleaseCard();
}

void AddSpace::WithdrawOffer() {
    _button->Hide(false).Forget();
    DropPopup();
}

void AddSpace::OnVisitEnded() {
    // A purchase under way goes on to its answer, which the caches take; nothing of it shows in what comes next.
    StopTimer();
    WithdrawOffer();
    _processUI->Hide();
    if (_resultUI)
        _resultUI->Hide();
    if (_isProcessShowing)
        SetIsProcessShowing(false);
    ReleaseCard();
}

void AddSpace::ReleaseCard() {
    if (_cards)
        _cards->Release(*this);
    _cardRole = CardRole::Window;
}

engine::Task<> AddSpace::GiveWayAsync(engine::CancellationToken) {
    if (_cardRole == CardRole::Window) {
        if (_popup->Animation().IsShown())
            co_await _popup->CloseAsync();
        ReleaseCard();
        co_return;
    }
    // The time-out display is dismissed as by the player, so that the button comes back.
    if (_resultUI && _resultUI.Get() == _timeoutUI.Get() && _timeoutUI->IsShown()) {
        HideTimeoutPopup();
        co_return;
    }
    _processUI->Hide();
    if (_resultUI)
        _resultUI->Hide();
    ReleaseCard();
}

engine::Task<> AddSpace::ShowDisplay(UiStateAnimation& display) {
    if (!_cards || HoldsCard())
        co_await display.PlayIntro();
}

engine::Task<> AddSpace::OnUpgradeRequest() {
    if (_isPurchasing)
        co_return;
    _isPurchasing = true;
    // From here on the purchase is a question, whose displays nothing but a failure covers.
    _cardRole = CardRole::Dialog;
    // The host may replace the visit while the popup goes out.
    _purchaseVisit = _sceneState->VisitToken();
    co_await _popup->Animation().PlayOutro();
    co_await TryPurchaseSpace(_purchaseVisit);
}

void AddSpace::OnSpaceUpdated(int current, int max) {
    if (_text)
        _text->SetText(fmt::format("{}/{}", current, max));
}

engine::Task<> AddSpace::TryPurchaseSpace(engine::CancellationToken visit) {
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData->GetDto();
    // Held for the whole purchase: the room may load another gallery meanwhile.
    const StorageGalleryDataPtr gallery = _galleryBackendRepository->CurrentGalleryData();
    if (gallery)
        engine::LogInfo("Gallery Id: {}", gallery->Id);
    const int next = gallery ? gallery->CurrentSpaceCount + 1 : 0;
    // A room that is not the signed-in player's is not theirs to pay for.
    if (visit.IsCanceled() || !gallery || _galleryBackendRepository->IsCurrentGalleryAnotherPlayers() || !instances ||
        !instances->Metadata || instances->Metadata->MaxAddSpaceCount < next) {
        _isPurchasing = false;
        ReleaseCard();
        OnProcessToggled.Raise(false);
        co_return;
    }

    ShowProcess();
    // Counted from the request, so that one which never comes back ends in the time-out.
    StartTimer();
    const PurchaseOutcome outcome = co_await _dtoRepository->PostPurchaseAddSpace(next, gallery->Id, {});
    const bool accepted = outcome == PurchaseOutcome::Accepted;
    _isPurchasing = false;
    // Perhaps sold without a word: the next visit reads the gallery's spaces from the backend.
    if (outcome == PurchaseOutcome::Unknown)
        _galleryBackendRepository->ForgetGallery(gallery->Id);
    if (accepted) {
        // Paid for: the next request must ask for the space after this one, and the next visit shows it.
        _galleryBackendRepository->AddBoughtSpace(gallery, next);
        _purchasedGallery = gallery;
    }
    if (visit.IsCanceled() || !_isProcessShowing) {
        // The visit has ended, or the time-out display came first: the button may be used again, in whatever visit
        // is open now, for the space after one sold meanwhile.
        if (accepted)
            _addSpaceController->UpdateSpaceCountsVisually().Forget();
        OnProcessToggled.Raise(false);
        co_return;
    }
    StopTimer();
    co_await ScheduleHideProcess(accepted ? PopupType::Success : PopupType::Error);
}

void AddSpace::SetIsProcessShowing(bool showing) {
    _isProcessShowing = showing;
    OnProcessToggled.Raise(showing);
}

void AddSpace::ShowProcess() {
    ShowDisplay(*_processUI).Forget();
    SetIsProcessShowing(true);
}

void AddSpace::StartTimer() {
    StopTimer();
    _currentTime = 0;
    RunTimer(_timerRun).Forget();
}

engine::Task<> AddSpace::RunTimer(unsigned run) {
    while (_currentTime < _timeoutDuration) {
        if (run != _timerRun)
            co_return;
        _currentTime += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    if (run == _timerRun)
        TimerFinished();
}

void AddSpace::TimerFinished() {
    if (_isProcessShowing)
        ScheduleHideProcess(PopupType::Timeout).Forget();
}

engine::Task<> AddSpace::ScheduleHideProcess(PopupType type) {
    const engine::CancellationToken visit = _purchaseVisit;
    SetIsProcessShowing(false);
    co_await engine::Delay(ProcessLinger);
    co_await _processUI->PlayOutro();
    if (visit.IsCanceled())
        co_return;

    switch (type) {
    case PopupType::Success: _resultUI = _successUI; break;
    case PopupType::Error: _resultUI = _failUI; break;
    case PopupType::Timeout: _resultUI = _timeoutUI; break;
    }
    const bool isSeen = !_cards || HoldsCard();
    co_await ShowDisplay(*_resultUI);
    if (visit.IsCanceled())
        co_return;
    // The time-out display stays until the player dismisses it; one that a failure kept away is dismissed at once.
    if (type == PopupType::Timeout) {
        if (!isSeen) {
            OnPurchaseFail.Raise();
            ReleaseCard();
        }
        co_return;
    }
    co_await engine::Delay(ResultLinger);
    if (!visit.IsCanceled())
        HideResult(type);
}

void AddSpace::HideResult(PopupType type) {
    (type == PopupType::Success ? OnPurchaseSuccess : OnPurchaseFail).Raise();
    _resultUI->PlayOutro().Forget();
    ReleaseCard();
}

void AddSpace::HideTimeoutPopup() {
    if (!_resultUI || _resultUI.Get() != _timeoutUI.Get() || !_timeoutUI->IsShown())
        return;
    _resultUI->PlayOutro().Forget();
    OnPurchaseFail.Raise();
    ReleaseCard();
}

void AddSpace::Describe(engine::Fields& f) {
    f.Required("_galleryInstancesData", _galleryInstancesData);
    f.Required("_addSpaceController", _addSpaceController).Required("_button", _button);
    f.Required("_popupController", _popupController).Required("_popup", _popup);
    f.Required("_processUI", _processUI).Required("_successUI", _successUI);
    f.Required("_failUI", _failUI).Required("_timeoutUI", _timeoutUI);
    f.Optional("_text", _text).Optional("_timeoutDismiss", _timeoutDismiss)("_timeoutDuration", _timeoutDuration);
}

} // namespace velmora
