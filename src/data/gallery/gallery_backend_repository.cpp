/*
 * Fetches, creates, loads and saves galleries through the REST service, and caches the signed-in
 * player's own. LoadGallery replaces the running GalleryLoad and sets the current record; saving
 * the room is accepted only once that load has ended for the same gallery. Because requests are
 * awaited, the account or the gallery can change before a reply arrives. _accountChanges and
 * _saveCount are therefore noted before a request and compared later, so that an outdated reply
 * stays out of the cache. Failed look-ups and saves come back as a failed GalleryResult, whereas
 * LoadGallery throws.
 */
#include "data/gallery/gallery_backend_repository.h"

#include "backend/api_config.h"
#include "backend/rest_service.h"
#include "core/panel_lock.h"
#include "data/gallery/gallery_load.h"
#include "data/gallery/gallery_records.h"
#include "data/storage/snapshot_files.h"
#include "engine/files/async_files.h"
#include "engine/log/log.h"
#include "engine/text/parse.h"
#include "model/built_gallery.h"
#include "model/gallery_config.h"
#include "model/wire/shelf_request.h"

namespace velmora {
namespace {

using engine::Task;

/// Of equally new ones the first; the very first when no time can be read, since a player whose gallery is not found is
/// given a new one.
GalleryInstanceApiDtoPtr NewestOf(const std::vector<GalleryInstanceApiDtoPtr>& instances) {
    GalleryInstanceApiDtoPtr newest;
    std::optional<engine::DateTime> newestTime;
    for (const GalleryInstanceApiDtoPtr& instance : instances) {
        if (!instance)
            continue;
        const std::optional<engine::DateTime> time = engine::ParseDateTime(instance->CreatedAt);
        // An empty optional compares less than any time, and equal times do not replace. With
        // times unreadable, May, June, June, the first is taken, then May, then the first June,
        // which stays.
        if (!newest || time > newestTime) {
            newest = instance;
            newestTime = time;
        }
    }
    return newest;
}

void LogSnapshotError(const std::exception& error) {
    engine::LogError("Gallery snapshot saving error. {}", error.what());
}

} // namespace

// NewLoad reads the factory, the DTO repository and the config, so _load must stay declared after
// those members: members are initialised in order of declaration.
GalleryBackendRepository::GalleryBackendRepository(const ApiConfig& apiConfig, const GalleryConfig& galleryConfig,
                                                   IRestService& restService,
                                                   IGalleryItemFactoryService& galleryItemFactoryService,
                                                   IDtoRepository& dtoRepository, PanelLockService& panelLockService)
    : _panelLockManager(panelLockService.PanelLockManager()), _apiConfig(apiConfig), _galleryConfig(galleryConfig),
      _galleryItemFactoryService(galleryItemFactoryService), _restService(restService), _dtoRepository(dtoRepository),
      _load(NewLoad()) {
    _restService.AccountChangedEvent.Add(this, &GalleryBackendRepository::OnAccountChanged);
}

// Undoes the constructor's subscription, so that the event holds no pointer to this object
// afterwards.
void GalleryBackendRepository::OnDispose() {
    _restService.AccountChangedEvent.Remove(this, &GalleryBackendRepository::OnAccountChanged);
}

void GalleryBackendRepository::OnAccountChanged() {
    // A counter and not a comparison of user ids: after a change from one player to another and
    // back, the id is the same again, but a request from before still counts as outdated.
    ++_accountChanges;
    _myCachedGalleryDto = nullptr;
}

// Finding a gallery

Task<GalleryResult> GalleryBackendRepository::GetGalleryDtoByUserId(std::string userId, Token token) {
    const uint64_t account = _accountChanges;
    // An empty id means the signed-in player. Decided before the request, since UserId() may
    // answer differently after the await.
    const bool isOwn = userId.empty() || userId == _restService.UserId();
    // Has to come before the cached gallery is returned, or the caller would get the space count
    // from before a purchase.
    CacheBoughtSpaces();
    if (isOwn && _myCachedGalleryDto)
        co_return GalleryResult::Succeeded(_myCachedGalleryDto);

    try {
        const int saveCount = _saveCount;
        const std::string endpoint =
            isOwn ? _apiConfig.MyGalleryInstanceEndpoint : EndpointFor(_apiConfig.UserGalleryInstanceEndpoint, userId);
        const auto reply = co_await _restService.GetAsync<GalleryInstancesApiDto>(endpoint, {}, token);
        if (!reply)
            co_return GalleryResult::Failed();
        const GalleryInstanceApiDtoPtr newest = NewestOf(reply->Instances);
        // A save that ended during the request makes this reply older than the cache. If the count
        // was 4 at the start and is 5 now, the reply still goes to the caller but is not cached.
        if (isOwn && saveCount == _saveCount)
            CacheOwnGallery(account, newest);
        // Succeeds with null when the list holds no gallery. That differs from the failure above,
        // where no reply came and nothing is known about the player's galleries.
        co_return GalleryResult::Succeeded(newest);
    } catch (const std::exception& error) {
        co_return GalleryResult::Failed(error.what());
    }
}

// Neither reads nor fills the cache, so it asks the backend even for the player's own gallery.
Task<GalleryResult> GalleryBackendRepository::GetGalleryDtoByGalleryId(std::string, std::string galleryId,
                                                                       Token token) {
    try {
        const auto reply = co_await _restService.GetAsync<GalleryInstanceApiDto>(
            EndpointFor(_apiConfig.UserGalleryInstanceByIdEndpoint, galleryId), {}, token);
        co_return reply ? GalleryResult::Succeeded(reply) : GalleryResult::Failed();
    } catch (const std::exception& error) {
        co_return GalleryResult::Failed(error.what());
    }
}

void GalleryBackendRepository::CacheOwnGallery(uint64_t account, const GalleryInstanceApiDtoPtr& gallery) {
    if (account != _accountChanges)
        return;
    const std::string userId = _restService.UserId();
    // A gallery without an id or item list is not kept, since later look-ups would be answered
    // with it instead of asking again.
    const bool isWhole = gallery && !gallery->Id.empty() && gallery->Items;
    // The owner is checked against the player signed in now; with nobody signed in, nothing is
    // cached.
    const bool isOwn = gallery && !userId.empty() && gallery->OwnerId == userId;
    _myCachedGalleryDto = isWhole && isOwn ? gallery : nullptr;
}

// False when there is no current gallery or its owner is unknown. A known owner counts as another
// player while nobody is signed in.
bool GalleryBackendRepository::IsCurrentGalleryAnotherPlayers() const {
    return _currentGalleryData && !_currentGalleryData->OwnerId.empty() &&
           _currentGalleryData->OwnerId != _restService.UserId();
}

void GalleryBackendRepository::ForgetGallery(const std::string& galleryId) {
    // Counted even when the cache holds nothing or another gallery, because a look-up still under
    // way could otherwise cache what it read before the write.
    ++_saveCount;
    if (_myCachedGalleryDto && _myCachedGalleryDto->Id == galleryId)
        _myCachedGalleryDto = nullptr;
}

void GalleryBackendRepository::AddBoughtSpace(const StorageGalleryDataPtr& gallery, int count) {
    if (!gallery)
        return;
    // The larger count wins, so late answers cannot lower it: with 5 spaces held, a count of 4
    // changes nothing and 6 is taken.
    gallery->CurrentSpaceCount = std::max(gallery->CurrentSpaceCount, count);
    // The host may have opened the gallery again meanwhile, in a record of its own.
    if (_currentGalleryData && _currentGalleryData->Id == gallery->Id)
        _currentGalleryData->CurrentSpaceCount = std::max(_currentGalleryData->CurrentSpaceCount, count);
    if (!_myCachedGalleryDto || _myCachedGalleryDto->Id != gallery->Id)
        return;
    std::optional<std::string>& cached = _myCachedGalleryDto->CurrentSpaceCount;
    // The cached count is text; missing or unreadable text counts as 0. An empty value and a count
    // of 2 give "2", while a count of 0 leaves it empty.
    if (count > engine::ParseInteger<int>(cached.value_or("")).value_or(0))
        cached = std::to_string(count);
}

/// A purchase changes the gallery on the backend without a save, and shows here only in the current record.
void GalleryBackendRepository::CacheBoughtSpaces() {
    // Only the current record of the very gallery that is cached may raise the cached count;
    // another gallery's spaces would be wrong here.
    if (!_myCachedGalleryDto || !_currentGalleryData || _currentGalleryData->Id != _myCachedGalleryDto->Id)
        return;
    std::optional<std::string>& cached = _myCachedGalleryDto->CurrentSpaceCount;
    if (_currentGalleryData->CurrentSpaceCount > engine::ParseInteger<int>(cached.value_or("")).value_or(0))
        cached = std::to_string(_currentGalleryData->CurrentSpaceCount);
}

// The starter gallery

Task<GalleryResult> GalleryBackendRepository::CreateEmptyGallery(Token token) {
    // The backend makes whoever sends the request the owner: a gallery asked for by one player, and sent after the host
    // has signed in another, would become the newest gallery of the second, and hide theirs.
    const uint64_t account = _accountChanges;
    const auto isOfAnotherAccount = [&] { return account != _accountChanges; };
    std::vector<GalleryItemApiDtoPtr> records;
    // Runs on across batches, so no two starter items share an order: from a minimum of 10,
    // batches of two and three items get 10 to 11 and 12 to 14.
    int sortingOrder = _galleryConfig.SortingOrderMin;
    for (const EmptyGalleryItemsBatch& batch : _galleryConfig.EmptyGalleryItemsBatches) {
        const auto items = co_await GetEmptyGalleryItems(batch, token);
        // Too few items ends the whole creation, so no partly furnished gallery is posted. It also
        // keeps items[i] in range below, where the index runs over the batch's places.
        if (token.IsCanceled() || isOfAnotherAccount() || items.size() < batch.Items.size())
            co_return GalleryResult::Failed();
        for (size_t i = 0; i < batch.Items.size(); ++i)
            records.push_back(GalleryRecords::StarterRecord(*items[i], batch.Items[i], sortingOrder++));
    }

    GalleryInstanceApiData body =
        GalleryRecords::Body(std::move(records), {.SectionsCount = 1,
                                                  .AvatarPosition = _galleryConfig.EmptyAvatarPosition,
                                                  .SnapshotAvatarPivot = _galleryConfig.AvatarPivotPositionY});
    // The preview is uploaded before the gallery is posted, because the body must already name the
    // image.
    if (!co_await AttachSnapshot(_galleryConfig.EmptyGalleryId, body, token))
        co_return GalleryResult::Failed();
    // Asked again because the upload was awaited too; nothing is awaited between this check and
    // the start of the post.
    if (isOfAnotherAccount())
        co_return GalleryResult::Failed("The account changed while the starter gallery was made.");
    try {
        co_return GalleryResult::Succeeded(co_await _restService.PostAsync<GalleryInstanceApiDto>(
            _apiConfig.GalleryInstanceEndpoint, body, {}, token));
    } catch (const std::exception& error) {
        co_return GalleryResult::Failed(error.what());
    }
}

Task<std::vector<std::shared_ptr<AvatarItemDto>>>
GalleryBackendRepository::GetEmptyGalleryItems(EmptyGalleryItemsBatch batch, Token token) {
    const PaginationItemKey key{0,
                                EmptyItemsPageSize,
                                EmptyItemsSort,
                                {.Price = PriceRangeDto(),
                                 .Brands = std::vector<std::string>(),
                                 .Categories = std::vector{batch.CategoryName},
                                 .AvatarItemType = EmptyItemType}};
    std::vector<std::shared_ptr<AvatarItemDto>> found;
    try {
        const auto reply = co_await _restService.PostAsync<AvatarItemsDto>(
            _apiConfig.ShelfAvatarItemsEndpoint, key.AvatarItemsRequestDto, key.QueryParams(), token);
        if (!reply || !reply->Items || token.IsCanceled())
            co_return found;
        for (const auto& item : *reply->Items) {
            // The request narrows by category only, so the template is matched here. Stops adding
            // at the number of places: with three matches and two places, the first two are taken
            // in reply order.
            if (item && item->TemplateIdentifier == batch.TemplateIdentifier && found.size() < batch.Items.size())
                found.push_back(item);
        }
    } catch (const std::exception& error) {
        engine::LogWarning("The starter items of {} could not be read. {}", batch.CategoryName, error.what());
    }
    co_return found;
}

// Loading

Task<> GalleryBackendRepository::LoadGallery(GalleryInstanceApiDtoPtr galleryDto,
                                             StorageGalleryDataPtr storageGalleryData, std::string streamApiKey,
                                             Token token) {
    if (!galleryDto || !storageGalleryData)
        throw std::invalid_argument("There is no gallery to load.");
    // Must precede the replacement of _currentGalleryData below, since purchases are copied from
    // the old record, which would then be out of reach.
    CacheBoughtSpaces();
    const std::shared_ptr<GalleryLoad> load = NewLoad();
    // The new load is in place before the old one is told to stop, so _load never points to an
    // abandoned load because of this step.
    std::exchange(_load, load)->Abandon();
    // The local pointer keeps this load alive and recognisable even after a later LoadGallery has
    // put another into _load.
    const auto requireCurrent = [&] {
        if (load->IsAbandoned() || token.IsCanceled())
            throw engine::OperationCanceled();
    };

    InitializeChatEvent.Raise(galleryDto->Id, streamApiKey);
    _panelLockManager.ClearPanelStack();
    GalleryStartLoadEvent.Raise();
    // Handlers of the events above run inside Raise and may have started another load or cancelled
    // this one.
    requireCurrent();

    // Shown as an empty room, such a gallery would be emptied by the next save.
    if (!galleryDto->Items)
        throw std::runtime_error("The gallery " + galleryDto->Id + " has no item list.");
    GalleryRecords::FillFromInstance(*storageGalleryData, *galleryDto);
    // Prepared before the owner is awaited, so the load already knows its gallery and items during
    // that wait.
    load->Prepare(galleryDto->Id, *galleryDto->Items, token);

    std::shared_ptr<PlayerDto> owner = co_await RequestOwner(galleryDto->OwnerId, token);
    // A load overtaken during the request ends here, before it can overwrite the player and the
    // record of its successor.
    requireCurrent();
    // Player and current record are set before the event, so its handlers can read both from this
    // repository. The player may be null, as an unreadable owner does not stop the loading.
    storageGalleryData->Player = _player = std::move(owner);
    _currentGalleryData = storageGalleryData;
    GalleryDataLoadedEvent.Raise(storageGalleryData);
    load->Start();
}

Task<std::shared_ptr<PlayerDto>> GalleryBackendRepository::RequestOwner(std::string ownerId, Token token) {
    try {
        co_return co_await _restService.GetAsync<PlayerDto>(EndpointFor(_apiConfig.UserPlayerEndpoint, ownerId), {},
                                                            token);
    } catch (const std::exception& error) {
        // Logged and answered with null, so a gallery can still be shown when only its owner's
        // data is missing.
        engine::LogWarning("The gallery's owner could not be read. {}", error.what());
        co_return nullptr;
    }
}

std::shared_ptr<GalleryLoad> GalleryBackendRepository::NewLoad() {
    return std::make_shared<GalleryLoad>(*this, _galleryItemFactoryService, _dtoRepository,
                                         _apiConfig.LoadedObjectsCount);
}

void GalleryBackendRepository::LoadGalleryItem(GalleryItemApiDtoPtr obj) {
    if (!obj)
        throw std::invalid_argument("There is no item to load.");
    // Joins whichever load is current; the constructor makes one, so this works before the first
    // LoadGallery as well.
    _load->Add(std::move(obj));
}

void GalleryBackendRepository::ReportItemNotPlaced(engine::Ref<IGalleryItem> item) {
    _load->RejectItem(item, "It has no place.");
}

void GalleryBackendRepository::ReportContainerRemoved(engine::Ref<IGalleryItem> container) {
    // SaveGallery passes the same Kept() to BodyOfRoom, so a removal noted here is known when the
    // next body is built.
    _load->Kept().NoteRemoval(container);
}

// Saving

Task<GalleryResult> GalleryBackendRepository::SaveGallery(IBuiltGallery& galleryController, std::string, Token token) {
    const engine::Ref<IGallery> gallery = galleryController.Gallery();
    // The save replaces the stored gallery, so a room still being filled, or one holding a gallery
    // other than the loaded one, would lose the items it does not show.
    if (!gallery || !_load->HasEndedFor(gallery->Id()))
        co_return GalleryResult::Failed("The room does not hold a fully loaded gallery.");
    co_return co_await SaveGallery(
        gallery->Id(), GalleryRecords::BodyOfRoom(galleryController, _load->Kept(), _galleryConfig.SortingOrderMin),
        token);
}

Task<GalleryResult> GalleryBackendRepository::SaveGallery(std::string galleryId, GalleryInstanceApiData galleryData,
                                                          Token token) {
    // Writes the image into galleryData, so it has to finish before the data is moved into the
    // next call.
    if (!co_await AttachSnapshot(galleryId, galleryData, token))
        co_return GalleryResult::Failed();
    co_return co_await SaveGalleryOnly(galleryId, std::move(galleryData), token);
}

Task<GalleryResult> GalleryBackendRepository::SaveGalleryOnly(std::string galleryId, GalleryInstanceApiData galleryData,
                                                              Token token) {
    try {
        // Noted before the request, so CacheOwnGallery can ignore a reply that arrives after
        // another player has signed in.
        const uint64_t account = _accountChanges;
        const auto reply = co_await _restService.PutAsync<GalleryInstanceApiDto>(
            EndpointFor(_apiConfig.GalleryInstanceEndpoint, galleryId), galleryData, {}, token);
        // Raised before caching, so a look-up sent earlier and answered later cannot put the older
        // room back.
        ++_saveCount;
        CacheOwnGallery(account, reply);
        co_return GalleryResult::Succeeded(reply);
    } catch (const std::exception& error) {
        // The backend may hold the new room although no answer said so; a refusal changed nothing.
        if (MayHaveLanded(error))
            ForgetGallery(galleryId);
        co_return GalleryResult::Failed(error.what());
    }
}

// The body is taken by reference and written after an await, so the caller must keep it alive
// until this task ends. On failure it stays unchanged.
Task<bool> GalleryBackendRepository::AttachSnapshot(std::string galleryId, GalleryInstanceApiData& body, Token token) {
    const std::shared_ptr<ImageApiDto> image = co_await SaveSnapshot(std::move(galleryId), token);
    if (image) {
        body.PreviewImageId = image->Id;
        body.PreviewImageUrl = image->PublicUrl;
    }
    co_return image != nullptr;
}

Task<std::shared_ptr<ImageApiDto>> GalleryBackendRepository::SaveSnapshot(std::string galleryId, Token token) {
    try {
        co_return co_await SaveSnapshotFromPath(SnapshotFiles::GetSnapshotPath(galleryId), token);
    } catch (const std::invalid_argument& error) {
        // SaveSnapshotFromPath catches its own exceptions, so this handles an error in working out
        // the path.
        LogSnapshotError(error);
        co_return nullptr;
    }
}

Task<std::shared_ptr<ImageApiDto>> GalleryBackendRepository::SaveSnapshotFromPath(std::string snapshotFilePath,
                                                                                  Token token) {
    try {
        const std::filesystem::path path = snapshotFilePath;
        // Only the last part of the path is sent as the name: "a/b/room.png" becomes "room.png".
        FileDto file{path.filename().string(), "image/png", {}};
        file.Data = co_await engine::ReadFileAsync(path);
        // Stops a cancelled save between reading the file and uploading it.
        token.ThrowIfCanceled();
        const auto image = co_await _restService.PostWebRequestAsync<ImageApiDto>(_apiConfig.SnapshotGalleryEndpoint,
                                                                                  std::move(file), token);
        // Both values go into the gallery body, so a reply lacking either counts as a failed
        // upload and ends in the catch below.
        if (!image || image->Id.empty() || image->PublicUrl.empty())
            throw engine::JsonError("the reply names no image");
        co_return image;
    } catch (const std::exception& error) {
        LogSnapshotError(error);
        co_return nullptr;
    }
}

} // namespace velmora
