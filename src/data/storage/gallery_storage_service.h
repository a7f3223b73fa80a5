#pragma once

#include "data/storage/storage_config.h"
#include "model/gallery_storage_service.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace velmora {

class IDtoRepository;
struct GalleryConfig;

class GalleryStorageService final : public BaseService, public IGalleryStorageService {
public:
    static constexpr const char* ConfigFileName = "StorageConfig.json";
    static constexpr const char* SaveFileName = "StorageGallery_";
    static constexpr const char* PlayerAvatarFileNamePrefix = "PlayerAvatar_";

    GalleryStorageService(const GalleryConfig& galleryConfig, IDtoRepository& dtoRepository);

    /// These two throw `std::invalid_argument` for an id that cannot be part of a file name.
    static std::string GalleryFilePath(const std::string& id);
    static std::string GetPlayerAvatarPath(const std::string& playerId);

    engine::Task<> WaitForReady() override { return {}; }
    bool NeedReset() const override { return _config.MainGalleryId.empty(); }
    bool IsBusy() const override { return _filesInUse > 0; }
    std::string UniqueId() override { return std::to_string(++_currentGalleryUniqueId); }
    const TooltipFlags& Tooltips() const override { return _config.Tooltips; }
    void SetTooltipShowed(bool TooltipFlags::*flag, bool showed = true) override;

    engine::Task<std::string> CreateEmptyGallerySnapShot() override;
    engine::Task<StorageGalleryDataPtr> SaveEmptyGallery(GalleryInstanceApiDtoPtr gallery) override;
    engine::Task<StorageGalleryDataPtr> LoadGalleryById(std::string id) override;
    engine::Task<StorageGalleryDataPtr> SaveGalleryFromDto(StorageGalleryDataPtr galleryData) override;
    void SaveGallery(engine::Ref<IGallery> gallery, bool resetEmptyFlag) override;
    /// Stamps the record with the application's version.
    void SaveGallery(StorageGalleryData& galleryData);
    void SaveGalleryVisitTime(engine::Ref<IGallery> gallery) override;
    void SaveGalleryPreferences(const GalleryData& data) override;

    engine::Task<engine::TexturePtr> GetGallerySnapshot(std::string galleryId) override;
    engine::Task<std::string> SavePlayerAvatar(std::string playerId, engine::TexturePtr texture) override;
    /// Null unless this is the player whose picture was stored last.
    engine::Task<engine::TexturePtr> GetPlayerAvatar(std::string playerId);

    engine::Task<GalleriesInfoListDto> GetGalleriesInfoList() override;
    engine::Task<> ResetGallery(GalleryDataPtr) override { return {}; }
    void LogGalleryFromChooseGallery(std::string galleryId) override;
    std::string GetGalleryFromChooseGallery() const override { return _galleryIdLoadedFromChooseGallery; }

    static StorageGalleryData CreateGalleryData(const IGallery& gallery);
    /// Without the objects.
    static StorageGalleryData CreateEmptyGalleryData(const IGallery& gallery);
    /// Gives a numeric id that lies below the counter a new one, and raises the counter to an id above it.
    void EnqueueLoadedObject(std::shared_ptr<StorageGalleryObject> objData);
    /// -1, 0 or 1: the more visible first, then the one visited later.
    static int GalleriesSorting(const GalleryInfoDto& g1, const GalleryInfoDto& g2);

    /// Starts afresh when the file is missing, damaged or of another version.
    void LoadConfig();
    /// A failure is logged: nothing in the file is worth ending a visit for.
    void SaveConfig() const;

private:
    engine::Task<> StorePreview(std::string galleryId, std::string url);

    const std::string _configFilePath;
    const GalleryConfig& _galleryConfig;
    IDtoRepository& _dtoRepository;
    std::deque<std::shared_ptr<StorageGalleryObject>> _loadedQueue;
    StorageConfig _config;
    uint64_t _currentGalleryUniqueId = 10000;
    std::string _galleryIdLoadedFromChooseGallery;
    int _filesInUse = 0;
};

} // namespace velmora
