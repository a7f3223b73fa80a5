#pragma once

#include "engine/inject/container.h"
#include "model/gallery_backend_repository.h"
#include "model/wire/catalogue_dto.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class GalleryLoad;
class IDtoRepository;
class IGalleryItemFactoryService;
class IRestService;
class PanelLockManager;
class PanelLockService;
struct ApiConfig;
struct GalleryConfig;

class GalleryBackendRepository final : public BaseService, public IGalleryBackendRepository {
public:
    using Token = engine::CancellationToken;

    static constexpr int EmptyItemsPageSize = 20;
    static constexpr const char* EmptyItemsSort = "updatedAt,DESC";
    static constexpr const char* EmptyItemType = "GALLERY";

    GalleryBackendRepository(const ApiConfig& apiConfig, const GalleryConfig& galleryConfig, IRestService& restService,
                             IGalleryItemFactoryService& galleryItemFactoryService, IDtoRepository& dtoRepository,
                             PanelLockService& panelLockService);

    StorageGalleryDataPtr CurrentGalleryData() const override { return _currentGalleryData; }
    bool IsCurrentGalleryAnotherPlayers() const override;
    std::shared_ptr<PlayerDto> Player() const override { return _player; }
    void AddBoughtSpace(const StorageGalleryDataPtr& gallery, int count) override;
    void ForgetGallery(const std::string& galleryId) override;

    engine::Task<GalleryResult> GetGalleryDtoByUserId(std::string userId, Token token) override;
    engine::Task<GalleryResult> GetGalleryDtoByGalleryId(std::string userId, std::string galleryId,
                                                         Token token) override;
    engine::Task<GalleryResult> CreateEmptyGallery(Token token) override;
    /// As many of the player's items of the batch's template as it has places, or fewer; none after a failure.
    engine::Task<std::vector<std::shared_ptr<AvatarItemDto>>> GetEmptyGalleryItems(EmptyGalleryItemsBatch batch,
                                                                                   Token token);

    engine::Task<> LoadGallery(GalleryInstanceApiDtoPtr galleryDto, StorageGalleryDataPtr storageGalleryData,
                               std::string streamApiKey, Token token) override;
    void LoadGalleryItem(GalleryItemApiDtoPtr obj) override;
    void ReportItemNotPlaced(engine::Ref<IGalleryItem> item) override;
    void ReportContainerRemoved(engine::Ref<IGalleryItem> container) override;

    engine::Task<GalleryResult> SaveGallery(IBuiltGallery& galleryController, std::string snapshotFilePath,
                                            Token token) override;
    /// Uploads the gallery's snapshot file and, only if that succeeded, replaces the gallery.
    engine::Task<GalleryResult> SaveGallery(std::string galleryId, GalleryInstanceApiData galleryData, Token token);
    engine::Task<GalleryResult> SaveGalleryOnly(std::string galleryId, GalleryInstanceApiData galleryData, Token token);
    /// These two log a failure and answer null.
    engine::Task<std::shared_ptr<ImageApiDto>> SaveSnapshot(std::string galleryId, Token token);
    engine::Task<std::shared_ptr<ImageApiDto>> SaveSnapshotFromPath(std::string snapshotFilePath, Token token);

private:
    void OnDispose() override;
    /// The cached gallery is the last player's.
    void OnAccountChanged();
    /// Replaces the cached gallery; by nothing, unless this is a whole gallery of the signed-in player. A reply to a
    /// request made before another player signed in (`account` counts the changes then) changes nothing.
    void CacheOwnGallery(uint64_t account, const GalleryInstanceApiDtoPtr& gallery);
    void CacheBoughtSpaces();
    /// Uploads the snapshot of `galleryId` and names it in the body. False when that failed.
    engine::Task<bool> AttachSnapshot(std::string galleryId, GalleryInstanceApiData& body, Token token);
    engine::Task<std::shared_ptr<PlayerDto>> RequestOwner(std::string ownerId, Token token);
    std::shared_ptr<GalleryLoad> NewLoad();

    PanelLockManager& _panelLockManager;
    const ApiConfig& _apiConfig;
    const GalleryConfig& _galleryConfig;
    IGalleryItemFactoryService& _galleryItemFactoryService;
    IRestService& _restService;
    IDtoRepository& _dtoRepository;

    /// Never null.
    std::shared_ptr<GalleryLoad> _load;
    StorageGalleryDataPtr _currentGalleryData;
    std::shared_ptr<PlayerDto> _player;

    GalleryInstanceApiDtoPtr _myCachedGalleryDto;
    /// How often another player has signed in, or another backend been named.
    uint64_t _accountChanges = 0;
    /// Counts the saves, and the writes that may have changed the gallery without an answer: a look-up that one of
    /// them overtook must not cache what it read.
    int _saveCount = 0;
};

} // namespace velmora
