#include "purchase/add_space_controller.h"

#include "backend/record_data.h"
#include "backend/rest_service.h"
#include "bridge/gallery_scene_state_controller.h"
#include "core/global_event_service.h"
#include "engine/async/wait.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "model/gallery_backend_repository.h"
#include "model/room_end_camera.h"
#include "purchase/add_space.h"
#include "purchase/add_space_button.h"
#include "purchase/add_space_popup.h"
#include "ui/screen/screen_service.h"
#include "ui/widgets/ui_state_animation.h"

#include <cmath>
#include <utility>

namespace velmora {

VELMORA_COMPONENT(AddSpaceController);

namespace {

/// How long the camera must stay at the room's end before the button comes, in seconds.
constexpr float RestAtEnd = 0.25f;

/// In whole milliseconds, as the displays' durations are counted.
float WholeMilliseconds(float seconds) {
    return std::trunc(seconds * 1000) / 1000;
}

} // namespace

void AddSpaceController::Construct(engine::Ref<IRoomEndCamera> cameraActor, GlobalEventService& globalEventService,
                                   IGalleryBackendRepository& galleryBackendRepository, IScreenService& screenService,
                                   IGallerySceneStateController& sceneState, IRestService& restService) {
    _sceneState = &sceneState;
    _restService = &restService;
    _cameraActor = std::move(cameraActor);
    _globalEventService = &globalEventService;
    _galleryBackendRepository = &galleryBackendRepository;
    _screenService = &screenService;
}

AddSpace& AddSpaceController::GetAddSpace() {
    if (!_addSpace)
        _addSpace = &Owner().RequireComponent<AddSpace>();
    return *_addSpace;
}

void AddSpaceController::OnEnable() {
    GetAddSpace().OnPurchaseSuccess.Add(this, &AddSpaceController::OnPurchaseSuccess);
    GetAddSpace().OnPurchaseFail.Add(this, &AddSpaceController::OnPurchaseFail);
    GetAddSpace().Popup().OnClose.Add(this, &AddSpaceController::OnPopupClosed);
}

void AddSpaceController::OnDisable() {
    if (_addSpace) {
        _addSpace->OnPurchaseSuccess.RemoveAll(this);
        _addSpace->OnPurchaseFail.RemoveAll(this);
        _addSpace->Popup().OnClose.RemoveAll(this);
    }
}

void AddSpaceController::OnStart() {
    // For the whole run, also while the UI is switched off.
    _globalEventService->OnSetEditor.Add(this, &AddSpaceController::OnSetEditor);
    _globalEventService->OnSetPreview.Add(this, &AddSpaceController::OnSetPreview);
    _screenService->ScreenOrientationChangeEvent.Add(this, &AddSpaceController::OnOrientationChanged);
    _galleryBackendRepository->GalleryStartLoadEvent.Add(this, &AddSpaceController::OnGalleryStartLoad);
    _galleryBackendRepository->GalleryEndLoadEvent.Add(this, &AddSpaceController::OnGalleryEndLoad);
    _restService->AccountChangedEvent.Add(this, &AddSpaceController::OnAccountChanged);
    // Also while the root is off: an arrival at the end asks again whether the visit offers space.
    _cameraActor->OnDragReachEnd.Add(this, &AddSpaceController::OnDragReachEnd);
    OnOrientationChanged();
}

void AddSpaceController::OnGalleryStartLoad() {
    // The offer was for the room that goes; the canvas lies over the loading overlay. The HUD's lock has been cleared
    // already, and the HUD hears that the offer has gone.
    _roomVisit.reset();
    _arrivalAccount.reset();
    _isEditVisit = false;
    _offersSpace.reset();
    SetOfferAtEnd(false);
    GetAddSpace().WithdrawOffer();
}

void AddSpaceController::OnGalleryEndLoad() {
    _roomVisit = _sceneState->VisitToken();
}

void AddSpaceController::OnAccountChanged() {
    // Taken away, by any change of account, and never brought back by one: the offer comes again with the camera's
    // next arrival at the end under the room's owner, as the HUD, which has come back meanwhile, makes way for it.
    // Brought back at once, or by what waited across the change, it could come over a question opened meanwhile.
    GetAddSpace().WithdrawOffer();
    SetOfferAtEnd(false);
}

bool AddSpaceController::IsOfferStanding() const {
    return _roomVisit && !_roomVisit->IsCanceled() && _offersSpace.value_or(false) &&
           _arrivalAccount == RestService::AccountChanges() &&
           !_galleryBackendRepository->IsCurrentGalleryAnotherPlayers();
}

void AddSpaceController::SetOfferAtEnd(bool atEnd) {
    if (std::exchange(_isOfferAtEnd, atEnd) != atEnd)
        OfferAtEndToggled.Raise(atEnd);
}

void AddSpaceController::OnOrientationChanged() {
    if (const engine::Ref<engine::Canvas> canvas = TopObject().GetComponent<engine::Canvas>())
        canvas->SetEnabled(!_screenService->IsPortraitOrientation());
}

engine::SceneObject& AddSpaceController::TopObject() const {
    return Transform().Root().Owner();
}

void AddSpaceController::OnSetPreview() {
    _isEditVisit = false;
    _offersSpace = false;
    TopObject().SetActive(false);
}

engine::Task<> AddSpaceController::OnSetEditor() {
    // Nothing of the visit before shows until this one has decided.
    _isEditVisit = true;
    _offersSpace.reset();
    TopObject().SetActive(false);
    co_await DecideOffer();
}

engine::Task<bool> AddSpaceController::DecideOffer() {
    if (_offersSpace || !_isEditVisit)
        co_return _offersSpace.value_or(false);
    // Another player's metadata says nothing of this room.
    if (_galleryBackendRepository->IsCurrentGalleryAnotherPlayers())
        co_return false;
    // A reading that outlives its room's visit, or its account, decides nothing.
    if (!_roomVisit || _roomVisit->IsCanceled())
        co_return false;
    const engine::CancellationToken visit = *_roomVisit;
    const uint64_t account = RestService::AccountChanges();
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData->GetDto();
    if (visit.IsCanceled() || !_isEditVisit || account != RestService::AccountChanges())
        co_return false;
    // Readings that overlapped share one answer.
    if (!_offersSpace && instances && instances->Metadata) {
        _offersSpace = instances->Metadata->AddSpaceEnabled;
        TopObject().SetActive(*_offersSpace);
        if (*_offersSpace)
            GetAddSpace().RectTransform().SetAnchoredPosition({0, 0});
    }
    co_return _offersSpace.value_or(false);
}

void AddSpaceController::OnDragReachEnd(bool reachEnd, ILockPanelItem&) {
    const unsigned arrival = ++_endChanges;
    if (reachEnd) {
        OnArrivalAtEnd(arrival).Forget();
        return;
    }
    SetOfferAtEnd(false);
    if (_offersSpace.value_or(false))
        GetAddSpace().Button().Hide(true).Forget();
}

engine::Task<> AddSpaceController::OnArrivalAtEnd(unsigned arrival) {
    // At once once the visit has decided, so that the HUD makes way as the camera arrives.
    const bool offers = co_await DecideOffer();
    if (!offers || arrival != _endChanges)
        co_return;
    _arrivalAccount = RestService::AccountChanges();
    if (!IsOfferStanding())
        co_return;
    SetOfferAtEnd(true);
    UpdateSpaceCountsVisually().Forget();
    ShowButtonAfterRest().Forget();
}

engine::Task<> AddSpaceController::ShowButtonAfterRest() {
    const engine::CancellationToken visit = _sceneState->VisitToken();
    co_await engine::Delay(RestAtEnd, visit);
    ShowButtonIfAtEnd();
}

void AddSpaceController::ShowButtonIfAtEnd() {
    // Between the end of a visit and the load of the next room, the room in view is one that has gone.
    if (!IsOfferStanding())
        return;
    // After a purchase the room has widened: the camera's drive to the new end brings the button there.
    if (_cameraActor && _cameraActor->IsAtEndOfDrag() && _cameraActor->IsPastTheRoomsEnd())
        GetAddSpace().Button().Show(true).Forget();
}

engine::Task<> AddSpaceController::UpdateSpaceCountsVisually() {
    const engine::CancellationToken visit = _sceneState->VisitToken();
    const std::shared_ptr<GalleryInstancesApiDto> instances = co_await _galleryInstancesData->GetDto();
    const StorageGalleryDataPtr gallery = _galleryBackendRepository->CurrentGalleryData();
    if (visit.IsCanceled() || !instances || !instances->Metadata || !gallery)
        co_return;
    _currentAddSpaces = gallery->CurrentSpaceCount + 1;
    _maxAddSpaces = instances->Metadata->MaxAddSpaceCount;
    SpaceStateUpdated.Raise(_currentAddSpaces, _maxAddSpaces);
}

engine::Task<> AddSpaceController::OnPurchaseSuccess() {
    const engine::CancellationToken visit = _sceneState->VisitToken();
    co_await engine::Delay(WholeMilliseconds(GetAddSpace().SuccessUI().OutroDuration()), visit);
    ShowButtonIfAtEnd();
}

engine::Task<> AddSpaceController::OnPurchaseFail() {
    const engine::CancellationToken visit = _sceneState->VisitToken();
    co_await engine::Delay(WholeMilliseconds(GetAddSpace().FailUI().OutroDuration()), visit);
    ShowButtonIfAtEnd();
}

void AddSpaceController::Describe(engine::Fields& f) {
    f.Required("_galleryInstancesData", _galleryInstancesData);
}

} // namespace velmora
