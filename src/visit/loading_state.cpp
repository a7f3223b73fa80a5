/*
 * Takes a gallery from the ids set up beforehand to a room that can be shown. Enter starts
 * LoadGallery, which has BuildRoom find or create the gallery, load its items and wait for the
 * repository's end event. Success leads to ShowGallery and on to the preview or editor state; an
 * exception or a missing gallery leads to GalleryLoadingError. From there the failure flag decides
 * what may happen: a retry or a step back clears it, and without it both do nothing.
 */
#include "visit/loading_state.h"

#include "analytics/flutter_events_service.h"
#include "backend/dto_repository.h"
#include "backend/rest_service.h"
#include "bridge/gallery_scene_state_controller.h"
#include "core/global_event_service.h"
#include "engine/async/wait.h"
#include "engine/log/log.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_storage_service.h"
#include "room/gallery_controller.h"
#include "room/gallery_scene_controller.h"
#include "screens/hud/error_window.h"
#include "visit/room_contents.h"

namespace velmora {

GalleryLoadingState::GalleryLoadingState(StateServices& services, IGallerySceneController& owner,
                                         IGalleryStorageService& storage, IDtoRepository& dtoRepository,
                                         IGalleryBackendRepository& repository,
                                         IGalleryErrorWindowController& errorWindow,
                                         IGallerySceneStateController& sceneStateController,
                                         IGalleryController& galleryController, IFlutterEventsService& analytics,
                                         IRestService& restService, GlobalEventService& globalEvents)
    : VisitState(services, owner), _storage(storage), _dtoRepository(dtoRepository), _repository(repository),
      _errorWindow(errorWindow), _sceneStateController(sceneStateController), _galleryController(galleryController),
      _analytics(analytics), _restService(restService), _globalEvents(globalEvents) {
    engine::LogInfo("GalleryLoadingState: Loaded");
    RegisterAs<IGalleryLoadingState>();
}

// An empty id stands for the signed-in player and is replaced at once by the id that the REST
// service holds now.
void GalleryLoadingState::SetupUserId(std::string userId) {
    _userId = userId.empty() ? _restService.UserId() : std::move(userId);
}

void GalleryLoadingState::RestartIfFailed() {
    // Clearing the flag while testing it lets a failure be retried once: a second call finds false
    // and cannot start a second load beside the first.
    if (std::exchange(_hasFailed, false))
        LoadGallery().Forget();
}

engine::Task<> GalleryLoadingState::Enter(engine::CancellationToken) {
    // The listeners come before the load, so that its end event cannot fire unheard.
    Listen(_repository.GalleryEndLoadEvent, &GalleryLoadingState::OnGalleryEndLoad);
    Listen(_errorWindow.TryAgainEvent, &GalleryLoadingState::RestartIfFailed);
    Listen(_errorWindow.BackEvent, &GalleryLoadingState::OnBack);
    LoadGallery().Forget();
    return {};
}

engine::Task<> GalleryLoadingState::Leave(engine::CancellationToken token) {
    // The ids must be set up again before the next entry, whereas the mode and the stream key are
    // kept.
    _galleryId.clear();
    _userId.clear();
    FadedSpinerController().Hide(0, token).Forget();
    return {};
}

engine::Task<> GalleryLoadingState::LoadGallery() {
    // Each attempt has its own source, cancelled with the state's disposal or by a failure below.
    // Cancelling a failed attempt therefore leaves a retry unaffected.
    const auto run = engine::CancellationSource::Linked({DisposeToken()});
    bool isBuilt = false;
    try {
        isBuilt = co_await BuildRoom(run.Token());
    } catch (...) {
        engine::LogCurrentException();
    }
    // The state may have been left during the load. Its outcome must then neither switch states
    // nor open the error window over another one.
    if (!IsActive())
        co_return;
    if (isBuilt) {
        ShowGallery();
    } else {
        // Items may still be on their way.
        run.Cancel();
        GalleryLoadingError();
    }
}

engine::Task<bool> GalleryLoadingState::BuildRoom(engine::CancellationToken token) {
    // On a retry the overlay is up before the error window goes away.
    co_await ShowLoadingOverlay(token);
    co_await _errorWindow.ClosePopUpAsync(token);

    const std::optional<FoundGallery> gallery = co_await FindGallery(token);
    if (!gallery)
        co_return false;
    // The repository keeps the answer for the visit.
    co_await _dtoRepository.GetAvatarItemCategories(token);

    // Raised before the call, because the end event may arrive while LoadGallery is still being
    // awaited. Raised afterwards, the flag would overwrite that event and the wait below would not
    // end.
    _galleryLoading = true;
    co_await _repository.LoadGallery(gallery->Instance, gallery->Record, _streamApiKey, token);
    co_await _storage.SaveGalleryFromDto(gallery->Record);
    co_await engine::WaitUntil([this] { return !_galleryLoading; }, token);
    _galleryController.GalleryReady();
    co_return true;
}

auto GalleryLoadingState::FindGallery(engine::CancellationToken token) -> engine::Task<std::optional<FoundGallery>> {
    const bool isById = !_galleryId.empty();
    // Whether the player has a gallery is known only for the account that was asked.
    const uint64_t account = RestService::AccountChanges();
    const GalleryResult result = co_await (isById ? _repository.GetGalleryDtoByGalleryId(_userId, _galleryId, token)
                                                  : _repository.GetGalleryDtoByUserId(_userId, token));
    // A failed read is kept apart from a successful one without data: only the latter means that
    // there is no gallery and may lead to a new one.
    if (!result.Success()) {
        engine::LogError("Galleries dto getting error. {}", result.Error());
        co_return std::nullopt;
    }
    if (const GalleryInstanceApiDtoPtr& instance = result.Data())
        co_return FoundGallery{instance, co_await _storage.LoadGalleryById(instance->Id)};

    // A starter gallery is made only for the player's own account, in edit mode, when no gallery
    // id was given. With user "a" signed in, a request for "a" in EDIT gets one; the same request
    // in PREVIEW, for user "b", or for gallery "g1" ends without a gallery.
    const bool isOwn = _userId.empty() || _userId == _restService.UserId();
    if (isById || !isOwn || _galleryMode != GalleryLoadingMode::EDIT)
        co_return std::nullopt;
    co_return co_await CreateStarterGallery(account, token);
}

auto GalleryLoadingState::CreateStarterGallery(uint64_t account, engine::CancellationToken token)
    -> engine::Task<std::optional<FoundGallery>> {
    co_await _storage.CreateEmptyGallerySnapShot();
    // Compared after the snapshot's wait and directly before the creation, so a change of account
    // during either the read or the snapshot is noticed. Otherwise the gallery would be made for
    // an account that was not asked about.
    if (account != RestService::AccountChanges()) {
        engine::LogWarning("No starter gallery is made: the account has changed since its galleries were read.");
        co_return std::nullopt;
    }
    const GalleryResult result = co_await _repository.CreateEmptyGallery(token);
    // Success without data counts as a failure too, since the record below is built from that
    // data.
    if (!result.Success() || !result.Data()) {
        engine::LogError("Can not create rmpty gallery. {}", result.Error());
        co_return std::nullopt;
    }
    co_return FoundGallery{result.Data(), co_await _storage.SaveEmptyGallery(result.Data())};
}

void GalleryLoadingState::ShowGallery() {
    const RoomContents room(_galleryController);
    _analytics.CustomizeGallerySessionStart(room.Total, room.Ids, room.TemplateIds);
    // The host hears that the gallery is ready before the state changes.
    _sceneStateController.ChangeState(FlutterEnum::GalleryReady);

    switch (_galleryMode) {
    case GalleryLoadingMode::PREVIEW:
        ChangeTo<IGalleryPreviewState>();
        _globalEvents.TriggerSetPreview();
        break;
    case GalleryLoadingMode::EDIT:
        ChangeTo<IGalleryEditorState>();
        _globalEvents.TriggerSetEditor();
        break;
    // A mode added to the enum needs a case of its own above, or it ends here.
    default: throw engine::NotImplemented();
    }
}

void GalleryLoadingState::GalleryLoadingError() {
    // Set before the window opens, so that its buttons find the flag raised. It also makes
    // HoldsRequests return false, which lets a new request in.
    _hasFailed = true;
    _errorWindow
        .OpenPopUpAsync(SettingsService().Gallery().ServerErrorWindowData, LayoutActor().TooltipsLayer(),
                        DisposeToken())
        .Forget();
    FadedSpinerController().Hide(0, DisposeToken()).Forget();
}

engine::Task<> GalleryLoadingState::OnBack() {
    // Shares the flag with RestartIfFailed, so whichever button comes first wins and the other has
    // no effect.
    if (!std::exchange(_hasFailed, false))
        co_return;
    co_await ShowLoadingOverlay(DisposeToken());
    co_await _errorWindow.ClosePopUpAsync(DisposeToken());
    LeaveVisit();
}

} // namespace velmora
