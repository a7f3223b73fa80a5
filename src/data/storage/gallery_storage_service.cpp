/*
 * Keeps galleries, their pictures and a small config record as files on the device. The
 * constructor loads the config, and methods that change it write the whole record back through
 * `SaveConfig`. A live gallery becomes a record in `CreateGalleryData` and replaces its file
 * through `WriteRecord`; `LoadGalleryById` goes the other way and answers defaults where no file
 * can be read. While a load runs, `_filesInUse` is above zero and saves of live galleries are
 * skipped.
 */
#include "data/storage/gallery_storage_service.h"

#include "backend/dto_repository.h"
#include "data/storage/data_files.h"
#include "data/storage/snapshot_files.h"
#include "engine/base/finally.h"
#include "engine/base/platform.h"
#include "engine/files/async_files.h"
#include "engine/files/files.h"
#include "engine/text/parse.h"
#include "model/gallery.h"
#include "model/gallery_utility.h"

#include <tuple>

namespace velmora {
namespace {

using engine::JsonForm;
using engine::Task;

void CreateDataFolder() {
    engine::CreateFolder(GalleryUtility::PersistentDataPath());
}

template <class Record>
void WriteRecord(const std::string& path, const Record& record) {
    // Done before each write, because the config may be the first file written on a device.
    CreateDataFolder();
    engine::ReplaceFile(path, engine::WriteJson(record, JsonForm::File));
}

void LogUnreadable(const std::string& path, const std::exception& error) {
    engine::LogWarning("{} cannot be read and counts as absent. {}", path, error.what());
}

/// Null for a file that is missing or damaged.
Task<engine::TexturePtr> ReadPictureIfAny(std::string path) {
    // The await stands inside the try, so an error that surfaces during the read is caught too. A
    // file that is merely missing is not logged.
    try {
        if (engine::FileExists(path))
            co_return co_await DataFiles::ReadPicture(path);
    } catch (const std::runtime_error& error) {
        LogUnreadable(path, error);
    }
    co_return nullptr;
}

StorageGalleryObject StoredObject(const IEditableTarget& object) {
    return {.ObjectId = object.Id(), .InventoryObjectId = object.Id(), .Position = object.Position()};
}

// Empty places are skipped, so an item's index in `Items` says nothing about its place in the
// slot.
void AddSlotItems(StorageGalleryData& data, const IGalleryItemSlot& slot, const std::string& parentId) {
    for (const auto& item : slot.Items()) {
        if (item)
            data.Items.push_back({StoredObject(*item), parentId, slot.Id()});
    }
}

} // namespace

// Both references are kept, so the configuration and the repository must outlive the service.
// `LoadConfig` runs in the body because it needs the path and a constructed `_config`.
GalleryStorageService::GalleryStorageService(const GalleryConfig& galleryConfig, IDtoRepository& dtoRepository)
    : _configFilePath(DataFiles::PathFor(ConfigFileName, "", "")), _galleryConfig(galleryConfig),
      _dtoRepository(dtoRepository) {
    LoadConfig();
}

std::string GalleryStorageService::GalleryFilePath(const std::string& id) {
    return DataFiles::PathFor(SaveFileName, id, ".json");
}

std::string GalleryStorageService::GetPlayerAvatarPath(const std::string& playerId) {
    return DataFiles::PathFor(PlayerAvatarFileNamePrefix, playerId, ".png");
}

// The config file

void GalleryStorageService::LoadConfig() {
    std::optional<StorageConfig> stored;
    try {
        if (engine::FileExists(_configFilePath))
            stored = engine::ReadJson<decltype(stored)>(engine::ReadTextFile(_configFilePath), JsonForm::File);
    } catch (const std::runtime_error& error) {
        LogUnreadable(_configFilePath, error);
    }
    // A file written by version "1.4" is replaced when the application is "1.5". That also clears
    // the tooltip flags, `MainGalleryId` and `PlayerId`, so `NeedReset` answers true and
    // `GetPlayerAvatar` null until they are set again.
    if (stored && stored->Version == engine::Host().Version) {
        _config = std::move(*stored);
    } else {
        _config = {.Version = engine::Host().Version};
        SaveConfig();
    }
}

// After a failed write `_config` keeps the change in memory, and the next write that succeeds
// stores it as well.
void GalleryStorageService::SaveConfig() const {
    try {
        WriteRecord(_configFilePath, _config);
    } catch (const engine::FileError& error) {
        engine::LogException(error);
    }
}

// A flag can only be raised here: false is ignored and does not reset it.
void GalleryStorageService::SetTooltipShowed(bool TooltipFlags::*flag, bool showed) {
    if (!showed)
        return;
    _config.Tooltips.*flag = true;
    SaveConfig();
}

// Gallery files

Task<StorageGalleryDataPtr> GalleryStorageService::LoadGalleryById(std::string id) {
    // A counter and not a flag, since loads may overlap: with two running, the first to end leaves
    // 1 and `IsBusy` stays true. `release` lowers it on an exception too.
    ++_filesInUse;
    const engine::Finally release(this, [this] { --_filesInUse; });

    StorageGalleryDataPtr data;
    // The id is tested first because `GalleryFilePath` throws for one that cannot be part of a
    // file name. Such an id gets the default record.
    if (DataFiles::IsSafeId(id) && engine::FileExists(GalleryFilePath(id))) {
        try {
            const std::string text = co_await engine::ReadTextFileAsync(GalleryFilePath(id));
            data = engine::ReadJson<StorageGalleryDataPtr>(text, JsonForm::File);
        } catch (const std::runtime_error& error) {
            LogUnreadable(GalleryFilePath(id), error);
        }
    }
    // Reached for an unusable id, a missing or damaged file, and a file that yields no record. The
    // defaults are returned but not written.
    if (!data) {
        data = std::make_shared<StorageGalleryData>();
        data->Id = id;
        data->AvatarHeight = _galleryConfig.AvatarWorldHeight;
        data->AvatarPosition = _galleryConfig.EmptyAvatarPosition;
        data->SnapshotAvatarPivot = _galleryConfig.AvatarPivotPositionY;
    }
    data->AvatarSprite = _galleryConfig.EmptyAvatarSprite;
    SaveConfig();
    co_return data;
}

// The main gallery changes only after the record and its snapshot are written, so a failure in
// either leaves the previous id in place.
Task<StorageGalleryDataPtr> GalleryStorageService::SaveEmptyGallery(GalleryInstanceApiDtoPtr gallery) {
    if (!gallery)
        throw std::invalid_argument("There is no gallery to store.");
    const auto data = std::make_shared<StorageGalleryData>();
    data->Id = gallery->Id;
    data->OwnerId = gallery->OwnerId;
    data->AvatarSprite = _galleryConfig.EmptyAvatarSprite;
    SaveGallery(*data);
    co_await SnapshotFiles::SaveGallerySnapshot(data->Id, _galleryConfig.EmptySnapshot);
    _config.MainGalleryId = data->Id;
    SaveConfig();
    co_return data;
}

// Stores the preview and remembers the gallery as the main one; the record itself is not written
// here. A snapshot already on the device is kept without a download, and a failed preview is
// logged without stopping the rest.
Task<StorageGalleryDataPtr> GalleryStorageService::SaveGalleryFromDto(StorageGalleryDataPtr galleryData) {
    if (!galleryData)
        throw std::invalid_argument("There is no gallery to store.");
    try {
        if (!SnapshotFiles::HasSnapshot(galleryData->Id))
            co_await StorePreview(galleryData->Id, galleryData->PreviewImageUrl);
    } catch (const std::exception& error) {
        engine::LogWarning("The gallery's preview is not stored. {}", error.what());
    }
    _config.MainGalleryId = galleryData->Id;
    SaveConfig();
    co_return galleryData;
}

Task<> GalleryStorageService::StorePreview(std::string galleryId, std::string url) {
    const SpriteSequencePtr preview = co_await _dtoRepository.GetIconByUrl(url, {});
    // Caught and logged by `SaveGalleryFromDto`. The release is set up after this test, so it runs
    // only for an icon that arrived, and only once its texture is written or the write has failed.
    if (!preview || !preview->FirstSprite())
        throw std::runtime_error("It could not be downloaded.");
    // Nothing shows the preview, and it is as large as a hundred sneakers.
    const engine::Finally release(this, [&] { _dtoRepository.ReleaseIcon(url); });
    co_await SnapshotFiles::SaveSnapshotForGalleryId(galleryId, preview->FirstSprite()->Texture());
}

// Unlike `SaveConfig`, this lets a write error reach the caller.
void GalleryStorageService::SaveGallery(StorageGalleryData& galleryData) {
    galleryData.Version = engine::Host().Version;
    WriteRecord(GalleryFilePath(galleryData.Id), galleryData);
}

// Builds the record anew from the live gallery and merges nothing from the file. A save during a
// load is dropped, not queued.
void GalleryStorageService::SaveGallery(engine::Ref<IGallery> gallery, bool resetEmptyFlag) {
    if (!gallery || gallery->Id().empty() || IsBusy())
        return;
    StorageGalleryData data = CreateGalleryData(*gallery);
    data.SetVisitTime(engine::UtcNow());
    if (resetEmptyFlag)
        data.IsEmpty = false;
    SaveGallery(data);
}

void GalleryStorageService::SaveGalleryVisitTime(engine::Ref<IGallery> gallery) {
    // Tested here as well as in `SaveGallery`, so that a save skipped during a load raises no
    // event.
    if (IsBusy())
        return;
    SaveGallery(gallery, false);
    GalleriesIsDirtyEvent.Raise();
}

// Reads, changes and rewrites the stored record, so its other fields survive. The file must exist
// and hold a gallery; otherwise this throws before anything is written.
void GalleryStorageService::SaveGalleryPreferences(const GalleryData& data) {
    const std::string path = GalleryFilePath(data.Id);
    const auto stored = engine::ReadJson<StorageGalleryDataPtr>(engine::ReadTextFile(path), JsonForm::File);
    if (!stored)
        throw engine::FileError("read", path, "it holds no gallery");
    stored->Id = data.Id;
    stored->Name = data.Name;
    stored->Visibility = data.VisibilityType;
    SaveGallery(*stored);
}

StorageGalleryData GalleryStorageService::CreateEmptyGalleryData(const IGallery& gallery) {
    StorageGalleryData data;
    data.Version = engine::Host().Version;
    data.Id = gallery.Id();
    // With id "42" and no template, the template id becomes "42" and the name "Gallery_42".
    data.TemplateId = gallery.TemplateId().empty() ? gallery.Id() : gallery.TemplateId();
    data.Name = "Gallery_" + gallery.Id();
    data.Visibility = gallery.Visibility();
    data.SectionsCount = gallery.SectionsCount();
    data.AvatarPosition = gallery.AvatarPosition();
    data.SnapshotAvatarPivot = gallery.SnapshotAvatarPivot();
    return data;
}

StorageGalleryData GalleryStorageService::CreateGalleryData(const IGallery& gallery) {
    StorageGalleryData data = CreateEmptyGalleryData(gallery);
    for (const auto& graffiti : gallery.Graffities()) {
        if (!graffiti)
            continue;
        const engine::Quaternion turn = graffiti->Rotation();
        data.FlexibleObjects.push_back({StoredObject(*graffiti), {turn.x, turn.y, turn.z, turn.w}, graffiti->Scale()});
        // Graffiti are stored with their local position, which replaces the one `StoredObject`
        // took; niches and objects keep theirs.
        data.FlexibleObjects.back().Position = graffiti->Transform().LocalPosition();
    }
    for (const auto& niche : gallery.Niches()) {
        if (niche)
            data.Niches.push_back({StoredObject(*niche), niche->Width()});
    }
    for (const auto& object : gallery.Objects()) {
        if (!object)
            continue;
        data.Objects.push_back(StoredObject(*object));
        for (const auto& slot : object->Slots())
            AddSlotItems(data, *slot, object->Id());
    }
    // The floor slot belongs to no container, so its items carry an empty parent id.
    if (gallery.FloorSlot())
        AddSlotItems(data, *gallery.FloorSlot(), "");
    return data;
}

// Pictures

Task<std::string> GalleryStorageService::CreateEmptyGallerySnapShot() {
    return SnapshotFiles::SaveSnapshotForGalleryId(_galleryConfig.EmptyGalleryId, _galleryConfig.EmptySnapshot);
}

// An unusable id and a missing or damaged picture all end in the configured empty snapshot.
Task<engine::TexturePtr> GalleryStorageService::GetGallerySnapshot(std::string galleryId) {
    engine::TexturePtr snapshot;
    if (DataFiles::IsSafeId(galleryId))
        snapshot = co_await ReadPictureIfAny(SnapshotFiles::GetSnapshotPath(galleryId));
    co_return snapshot ? snapshot : _galleryConfig.EmptySnapshot;
}

Task<std::string> GalleryStorageService::SavePlayerAvatar(std::string playerId, engine::TexturePtr texture) {
    const std::string path = GetPlayerAvatarPath(playerId);
    co_await DataFiles::WritePng(path, std::move(texture), engine::PngFormat::Rgba8);
    // Set only after the picture is written. Files are kept per player, but after storing "a" and
    // then "b", `GetPlayerAvatar` answers null for "a" even if its file is still there.
    _config.PlayerId = playerId;
    SaveConfig();
    co_return path;
}

Task<engine::TexturePtr> GalleryStorageService::GetPlayerAvatar(std::string playerId) {
    // The empty id is refused explicitly because `PlayerId` is empty too until an avatar is
    // stored, and the two would match.
    if (playerId.empty() || playerId != _config.PlayerId || !DataFiles::IsSafeId(playerId))
        co_return nullptr;
    co_return co_await ReadPictureIfAny(GetPlayerAvatarPath(playerId));
}

// Ids and lists

Task<GalleriesInfoListDto> GalleryStorageService::GetGalleriesInfoList() {
    throw engine::NotImplemented();
    // Makes the function a coroutine, so the exception travels through the task.
    co_return {};
}

void GalleryStorageService::LogGalleryFromChooseGallery(std::string galleryId) {
    _galleryIdLoadedFromChooseGallery = std::move(galleryId);
}

// With the counter at 10000, id "500" becomes "10001"; id "20000" is kept and the next `UniqueId`
// is "20001". An id that is not a number stays as it is.
void GalleryStorageService::EnqueueLoadedObject(std::shared_ptr<StorageGalleryObject> objData) {
    if (const auto id = engine::ParseInteger<uint64_t>(objData->ObjectId)) {
        if (*id < _currentGalleryUniqueId)
            objData->ObjectId = UniqueId();
        else
            _currentGalleryUniqueId = *id;
    }
    _loadedQueue.push_back(std::move(objData));
}

int GalleryStorageService::GalleriesSorting(const GalleryInfoDto& g1, const GalleryInfoDto& g2) {
    const auto first = std::tuple(g1.VisibilityType(), g1.VisitTime);
    const auto second = std::tuple(g2.VisibilityType(), g2.VisitTime);
    // Visibility 1 against 2 gives 1 - 0 = 1, so `g2` comes first. With equal visibility, a later
    // visit in `g1` gives 0 - 1 = -1.
    return (first < second) - (first > second);
}

} // namespace velmora
