#pragma once

#include "core/ownership/base_service.h"
#include "engine/base/event.h"
#include "model/gallery_item.h"
#include "model/storage_gallery_data.h"
#include "model/success_result.h"
#include "model/wire/gallery_instance_dto.h"

#include <string>

namespace velmora {

class IBuiltGallery;

using GalleryResult = SuccessResult<GalleryInstanceApiDto>;

/// The one road to the galleries that the backend keeps: it finds, creates, loads and saves them.
///
/// A save replaces the whole gallery, so a record that a load could not bring into the room is kept, and the next save
/// appends it unchanged. It is dropped only when an item with its id stands in the room, when the player removed its
/// container, or when the room has a style of its kind.
class IGalleryBackendRepository : public virtual IService {
public:
    // In the order of one load. A load that is cancelled, fails or is overtaken by another raises nothing further.
    /// The gallery's id and the chat service's key.
    engine::Event<std::string, std::string> InitializeChatEvent;
    engine::Event<> GalleryStartLoadEvent;
    engine::Event<StorageGalleryDataPtr> GalleryDataLoadedEvent;
    /// The room places the item inside this call. When a handler throws, or when the load ends with the item gone or
    /// a slot item in no slot, the item did not reach the room. Containers come before what stands in them.
    engine::Event<engine::Ref<IGalleryItem>, GalleryItemApiDtoPtr> ItemLoadedEvent;
    /// The texture is never null.
    engine::Event<GalleryItemApiDtoPtr, engine::TexturePtr> StyleLoadedEvent;
    engine::Event<> GalleryEndLoadEvent;

    /// A record given to `LoadGalleryItem` came to nothing. That was logged, and its object is destroyed.
    engine::Event<GalleryItemApiDtoPtr> ItemFailedEvent;
    /// Nothing raises it.
    engine::Event<> GalleryStartSaveEvent;

    /// Of the last load; null before the first.
    virtual StorageGalleryDataPtr CurrentGalleryData() const = 0;
    /// That gallery has an owner, and another player than that owner is signed in, as when the host changes the
    /// account during an edit. Such a room takes nothing of the one signed in: neither what their backpack holds nor
    /// a space bought with their gold.
    virtual bool IsCurrentGalleryAnotherPlayers() const = 0;
    /// The owner of that gallery; null when the request for it failed.
    virtual std::shared_ptr<PlayerDto> Player() const = 0;
    /// The backend has sold the gallery of this record its `count`th further space. The record, the record of a later
    /// visit of the same gallery, and the copy of the player's own gallery that the next visit starts from count it at
    /// once, whichever gallery the room shows by then.
    virtual void AddBoughtSpace(const StorageGalleryDataPtr& gallery, int count) = 0;
    /// A write to this gallery failed in a way that may still have changed it on the backend (see `MayHaveLanded`):
    /// the copy that the next visit of the player's own gallery would start from is dropped, so that it asks again.
    virtual void ForgetGallery(const std::string& galleryId) = 0;

    /// The user's newest gallery; an empty id means the player. Succeeds without data only when there is none.
    virtual engine::Task<GalleryResult> GetGalleryDtoByUserId(std::string userId, engine::CancellationToken token) = 0;
    virtual engine::Task<GalleryResult> GetGalleryDtoByGalleryId(std::string userId, std::string galleryId,
                                                                 engine::CancellationToken token) = 0;
    /// Creates the starter gallery, with the file of `IGalleryStorageService::CreateEmptyGallerySnapShot` as its
    /// preview.
    virtual engine::Task<GalleryResult> CreateEmptyGallery(engine::CancellationToken token) = 0;

    /// Completes `storageGalleryData` and starts building the items, from copies of the instance's records. The end
    /// event may come inside the call or long after it. Fails for an instance without an item list.
    virtual engine::Task<> LoadGallery(GalleryInstanceApiDtoPtr galleryDto, StorageGalleryDataPtr storageGalleryData,
                                       std::string streamApiKey, engine::CancellationToken token) = 0;
    /// Builds one more item. Unless a load starts first, exactly this record is announced as loaded or as failed,
    /// possibly inside the call.
    virtual void LoadGalleryItem(GalleryItemApiDtoPtr obj) = 0;

    /// For the room: a loaded item found no place, or lost it to another. Logs that, keeps its record and destroys it.
    virtual void ReportItemNotPlaced(engine::Ref<IGalleryItem> item) = 0;
    /// For the editor: the player took this container out. If it is back in the room at the save, that does not count.
    virtual void ReportContainerRemoved(engine::Ref<IGalleryItem> container) = 0;

    /// Uploads the gallery's snapshot file, and then the room as it stands at the call. Refuses, as a failure, unless
    /// the last load has ended and the room shows that load's gallery.
    virtual engine::Task<GalleryResult> SaveGallery(IBuiltGallery& galleryController, std::string snapshotFilePath,
                                                    engine::CancellationToken token) = 0;
};

} // namespace velmora
