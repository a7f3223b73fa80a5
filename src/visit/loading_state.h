#pragma once

#include "model/storage_gallery_data.h"
#include "model/wire/gallery_instance_dto.h"
#include "visit/state_interfaces.h"
#include "visit/visit_state.h"

#include <optional>

namespace velmora {

class GlobalEventService;
class IDtoRepository;
class IFlutterEventsService;
class IGalleryBackendRepository;
class IGalleryController;
class IGalleryErrorWindowController;
class IGallerySceneController;
class IGallerySceneStateController;
class IGalleryStorageService;
class IRestService;

/// Loads one gallery and tells the host when it can be shown. Whatever goes wrong ends in the error window, from which
/// the player tries again or leaves.
class GalleryLoadingState final : public VisitState, public IGalleryLoadingState {
public:
    GalleryLoadingState(StateServices& services, IGallerySceneController& owner, IGalleryStorageService& storage,
                        IDtoRepository& dtoRepository, IGalleryBackendRepository& repository,
                        IGalleryErrorWindowController& errorWindow, IGallerySceneStateController& sceneStateController,
                        IGalleryController& galleryController, IFlutterEventsService& analytics,
                        IRestService& restService, GlobalEventService& globalEvents);

    void SetupMode(GalleryLoadingMode mode) override { _galleryMode = mode; }
    void SetupUserId(std::string userId) override;
    void SetupGalleryId(std::string id) override { _galleryId = std::move(id); }
    void SetupStreamApiKey(std::string streamApiKey) override { _streamApiKey = std::move(streamApiKey); }
    void RestartIfFailed() override;

    /// A new request would change the mode and the ids under the load that is running.
    bool HoldsRequests() const override { return !_hasFailed; }

private:
    struct FoundGallery {
        GalleryInstanceApiDtoPtr Instance;
        StorageGalleryDataPtr Record;
    };

    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> Leave(engine::CancellationToken token) override;

    engine::Task<> LoadGallery();
    /// False when there is no gallery to be had.
    engine::Task<bool> BuildRoom(engine::CancellationToken token);
    engine::Task<std::optional<FoundGallery>> FindGallery(engine::CancellationToken token);
    engine::Task<std::optional<FoundGallery>> CreateStarterGallery(uint64_t account, engine::CancellationToken token);
    void OnGalleryEndLoad() { _galleryLoading = false; }
    void ShowGallery();

    void GalleryLoadingError();
    engine::Task<> OnBack();

    IGalleryStorageService& _storage;
    IDtoRepository& _dtoRepository;
    IGalleryBackendRepository& _repository;
    IGalleryErrorWindowController& _errorWindow;
    IGallerySceneStateController& _sceneStateController;
    IGalleryController& _galleryController;
    IFlutterEventsService& _analytics;
    IRestService& _restService;
    GlobalEventService& _globalEvents;

    GalleryLoadingMode _galleryMode = GalleryLoadingMode::PREVIEW;
    std::string _userId, _galleryId, _streamApiKey;
    /// The repository is building the items.
    bool _galleryLoading = false;
    /// The error window waits for the player's answer.
    bool _hasFailed = false;
};

} // namespace velmora
