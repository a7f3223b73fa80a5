#pragma once

#include "data/gallery/kept_records.h"
#include "data/gallery/picture_prefetch.h"
#include "model/gallery_backend_repository.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {

class IGalleryItemFactoryService;

/// The queue through which one gallery's records reach the room: first those it was loaded with, then those that the
/// editor adds. It raises the repository's item, style and end events. Each gallery has a queue of its own, so whatever
/// is still under way for an earlier one cannot touch the next.
class GalleryLoad final : public virtual engine::Object, public std::enable_shared_from_this<GalleryLoad> {
public:
    GalleryLoad(IGalleryBackendRepository& repository, IGalleryItemFactoryService& factory,
                IDtoRepository& dtoRepository, int inFlightLimit);

    /// Queues copies of the records and starts fetching their pictures. Nothing is built until `Start`.
    void Prepare(std::string galleryId, const std::vector<GalleryItemApiDtoPtr>& records,
                 const engine::CancellationToken& token);
    void Start();
    void Add(GalleryItemApiDtoPtr record);
    /// Drops the queue for good; an item that still arrives is destroyed.
    void Abandon() { _abandon.Cancel(); }
    /// The pump: builds the queued items one after the other, unless enough are in flight.
    engine::Task<> LoadNextItem();

    bool IsAbandoned() const { return _abandon.IsCanceled() || !_repository; }
    /// Every record of that gallery either reached the room or is kept, but for a second record of an id.
    bool HasEndedFor(const std::string& galleryId) const { return _stage == Stage::Ended && galleryId == _galleryId; }

    void RejectItem(const engine::Ref<IGalleryItem>& item, std::string_view reason);
    KeptRecords& Kept() { return _kept; }

private:
    enum class Stage { Idle, Prepared, Building, Ended };

    struct Entry {
        GalleryItemApiDtoPtr Record;
        /// As the backend sent it; absent for the editor's records, which are not kept.
        std::optional<GalleryItemApiDto> Original;
        /// Set once the properties were read.
        GalleryItemType Kind = GalleryItemType::None;
        engine::Task<engine::TexturePtr> StyleTexture;
        engine::Ref<IGalleryItem> Item;
        bool IsAnnounced = false, IsRejected = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    /// Reads the properties and asks for a style's texture; false when that rejected the entry.
    bool Admit(Entry& entry);
    engine::Task<> Build(EntryPtr entry);
    void RequireItemCanBePlaced(const Entry& entry) const;
    bool LacksContainer(const Entry& entry) const;
    bool IsDropped(const Entry& entry) const { return IsAbandoned() || (entry.Original && _token.IsCanceled()); }
    void Reject(Entry& entry, std::string_view reason);
    void Discard(Entry& entry);
    void End();

    engine::Ref<IGalleryBackendRepository> _repository;
    IGalleryItemFactoryService& _factory;
    IDtoRepository& _dtoRepository;
    int _inFlightLimit;

    Stage _stage = Stage::Idle;
    std::string _galleryId;
    engine::CancellationSource _abandon;
    /// Cancels the gallery's own records only.
    engine::CancellationToken _token;
    std::deque<EntryPtr> _loadedQueue;
    int _loadedItemsCount = 0;
    PicturePrefetch _pictures;
    /// The gallery's own items that were handed to the room, in that order, and the ids of those still in it.
    std::vector<EntryPtr> _announced;
    std::unordered_multiset<std::string> _announcedIds;
    KeptRecords _kept;
};

} // namespace velmora
