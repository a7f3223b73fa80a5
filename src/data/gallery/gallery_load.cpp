/*
 * Feeds one gallery's records to the room through a queue and accounts for those that fail.
 * Prepare copies, checks and orders them, Start opens the pump, LoadNextItem takes entries through
 * Build, and End makes a last check before it raises the end event. Failures meet in Discard,
 * which keeps the original of a gallery record but only reports an editor's one. An entry with an
 * Original also obeys the token given to Prepare; one that came through Add is dropped only when
 * the whole load is abandoned.
 */
#include "data/gallery/gallery_load.h"

#include "backend/dto_repository.h"
#include "data/gallery/gallery_item_factory_service.h"
#include "engine/log/log.h"
#include "model/gallery_item_slot.h"

#include <algorithm>

namespace velmora {
namespace {

bool IsStyle(GalleryItemType kind) {
    using enum GalleryItemType;
    return kind == WallStyle || kind == FloorStyle || kind == BackgroundStyle;
}

bool IsForSlot(GalleryItemType kind) {
    using enum GalleryItemType;
    return kind == Sneakers || kind == Picture || kind == DecorItem;
}

std::string IdOf(const GalleryItemApiDto& record) {
    return record.ItemId.value_or("");
}

/// The room changes a record's properties in place, so a copy has its own.
GalleryItemApiDtoPtr WorkingCopy(const GalleryItemApiDto& record) {
    auto copy = std::make_shared<GalleryItemApiDto>(record);
    if (record.GalleryItemProperties)
        copy->GalleryItemProperties = std::make_shared<GalleryItemConfigurationDto>(*record.GalleryItemProperties);
    return copy;
}

bool StandsInRoom(const engine::Ref<IGalleryItem>& item) {
    const engine::Ref<IGalleryItemForSlot> forSlot = item.As<IGalleryItemForSlot>();
    return item && (!forSlot || (forSlot->Slot() && forSlot->Slot()->HasItem(forSlot)));
}

} // namespace

// With a limit of 0 the pump's test, 0 < 0, would be false for good and nothing would be built, so
// the limit is at least 1.
GalleryLoad::GalleryLoad(IGalleryBackendRepository& repository, IGalleryItemFactoryService& factory,
                         IDtoRepository& dtoRepository, int inFlightLimit)
    : _repository(repository), _factory(factory), _dtoRepository(dtoRepository),
      _inFlightLimit(std::max(inFlightLimit, 1)), _pictures(dtoRepository) {}

void GalleryLoad::Prepare(std::string galleryId, const std::vector<GalleryItemApiDtoPtr>& records,
                          const engine::CancellationToken& token) {
    _stage = Stage::Prepared;
    _galleryId = std::move(galleryId);
    _token = engine::LinkTokens(token, _abandon.Token());

    std::vector<EntryPtr> entries;
    std::unordered_set<std::string> ids;
    for (const GalleryItemApiDtoPtr& record : records) {
        if (!record)
            continue;
        // One item stands in one place. A second record of it would be built, and saved, once more: the first counts.
        if (const std::string id = IdOf(*record); !id.empty() && !ids.insert(id).second) {
            engine::LogWarning("Gallery item {} is in the gallery twice; the second record is dropped.", id);
            continue;
        }
        const auto entry = std::make_shared<Entry>(Entry{.Record = WorkingCopy(*record), .Original = *record});
        if (record->Properties.value_or("").empty()) {
            engine::LogError("Gallery item {} empty properties.", IdOf(*record));
            Discard(*entry);
        } else if (Admit(*entry)) {
            entries.push_back(entry);
        }
    }
    // LacksContainer knows only the containers announced so far, so records without a parent go
    // ahead. Parents A, none, B, none become none, none, A, B; the order within each half stays.
    std::ranges::stable_partition(entries,
                                  [](const auto& entry) { return entry->Record->ParentId.value_or("").empty(); });

    for (const EntryPtr& entry : entries) {
        _loadedQueue.push_back(entry);
        if (!IsStyle(entry->Kind)) {
            _pictures.Add(entry->Record->ImageUrl.value_or(""));
            _pictures.Add(MaskUrlOf(*entry->Record->GalleryItemProperties));
        }
    }
    _pictures.Start(_token);
}

void GalleryLoad::Start() {
    _stage = Stage::Building;
    LoadNextItem().Forget();
}

// Each call starts a pump of its own. With a limit of 1 and an item in flight, the new pump sees 1
// < 1, ends at once and leaves the entry to the running one. Before Start the entry just waits in
// the queue.
void GalleryLoad::Add(GalleryItemApiDtoPtr record) {
    const auto self = shared_from_this();
    const auto entry = std::make_shared<Entry>(Entry{.Record = std::move(record)});
    if (!Admit(*entry))
        return;
    _loadedQueue.push_back(entry);
    LoadNextItem().Forget();
}

bool GalleryLoad::Admit(Entry& entry) {
    GalleryItemApiDto& record = *entry.Record;
    try {
        if (!record.GalleryItemProperties)
            record.GalleryItemProperties =
                engine::ReadJson<GalleryItemConfigurationPtr>(record.Properties.value_or(""));
        if (!record.GalleryItemProperties)
            throw engine::JsonError("there are none");
    } catch (const engine::JsonError& error) {
        Reject(entry, fmt::format("Its properties cannot be read: {}", error.what()));
        return false;
    }
    entry.Kind = record.GalleryItemProperties->Type;
    // Asked for here but awaited in Build, so the texture can be on its way while entries ahead of
    // it are built.
    if (IsStyle(entry.Kind))
        entry.StyleTexture = _dtoRepository.GetTexture2DByUrl(record.ImageUrl.value_or(""), {});
    return true;
}

engine::Task<> GalleryLoad::LoadNextItem() {
    // A handler may start the next load, upon which the repository lets go of this one.
    const auto self = shared_from_this();
    if (_stage == Stage::Prepared)
        co_return;

    while (!IsAbandoned() && !_loadedQueue.empty() && _loadedItemsCount < _inFlightLimit) {
        const EntryPtr entry = std::move(_loadedQueue.front());
        _loadedQueue.pop_front();
        ++_loadedItemsCount;
        try {
            if (!IsDropped(*entry))
                co_await Build(entry);
        } catch (const engine::OperationCanceled&) {
            // The end of its visit, as when the host opens another gallery over it, is no fault of the item's.
            if (!IsDropped(*entry))
                Discard(*entry);
        } catch (const std::exception& error) {
            if (!IsDropped(*entry))
                Reject(*entry, error.what());
        }
        --_loadedItemsCount;
    }
    // The count lets only the last busy pump pass, and the stage lets it pass once. An empty
    // gallery gets here straight from Start; a canceled one never ends, so HasEndedFor stays false
    // for it.
    if (_stage == Stage::Building && _loadedQueue.empty() && _loadedItemsCount == 0 && !IsAbandoned() &&
        !_token.IsCanceled())
        End();
}

engine::Task<> GalleryLoad::Build(EntryPtr entry) {
    if (IsStyle(entry->Kind)) {
        const engine::TexturePtr texture = co_await entry->StyleTexture;
        if (!texture)
            throw std::runtime_error("Its picture could not be loaded.");
        if (!IsDropped(*entry))
            _repository->StyleLoadedEvent.Raise(entry->Record, texture);
        co_return;
    }

    if (entry->Original)
        RequireItemCanBePlaced(*entry);
    const engine::Ref<IGalleryItem> item =
        co_await _factory.CreateGalleryItem(entry->Record, entry->Original ? _token : _abandon.Token());
    if (!item)
        throw std::runtime_error("Its object could not be made.");
    if (IsDropped(*entry)) {
        item->Destroy();
        co_return;
    }
    // The bookkeeping must precede the event: a handler may call RejectItem, which finds the entry
    // only through _announced and its Item. Otherwise the object would be destroyed but its record
    // not kept.
    entry->Item = item;
    entry->IsAnnounced = true;
    if (entry->Original) {
        _announced.push_back(entry);
        _announcedIds.insert(IdOf(*entry->Original));
    }
    _repository->ItemLoadedEvent.Raise(item, entry->Record);
}

void GalleryLoad::RequireItemCanBePlaced(const Entry& entry) const {
    if (_pictures.HasFailed(entry.Record->ImageUrl.value_or("")))
        throw std::runtime_error("Its picture could not be loaded.");
    if (LacksContainer(entry))
        throw std::runtime_error("Its container is missing.");
}

/// The room cannot tell: a rejected container lives until the end of the frame, and then takes its items with it.
bool GalleryLoad::LacksContainer(const Entry& entry) const {
    // The original's parent counts, since the room may change the working copy. A picture with
    // parent "shelf" lacks its container once that id has left _announcedIds; one without a parent
    // never does.
    const std::string parentId = entry.Original->ParentId.value_or("");
    return IsForSlot(entry.Kind) && !parentId.empty() && !_announcedIds.contains(parentId);
}

// An item that is not among the announced entries, such as one that came through Add, is destroyed
// with nothing kept and no event raised.
void GalleryLoad::RejectItem(const engine::Ref<IGalleryItem>& item, std::string_view reason) {
    const auto found = std::find_if(_announced.rbegin(), _announced.rend(),
                                    [&](const EntryPtr& entry) { return entry->Item == item; });
    if (found != _announced.rend())
        Reject(**found, reason);
    else if (item)
        item->Destroy();
}

void GalleryLoad::Reject(Entry& entry, std::string_view reason) {
    if (entry.IsRejected)
        return;
    engine::LogError("Gallery item {} is left out of the room. {}", IdOf(*entry.Record), reason);
    Discard(entry);
}

void GalleryLoad::Discard(Entry& entry) {
    // Marked before Destroy and the event, so that a Reject they lead back to returns at once
    // instead of keeping the record twice.
    entry.IsRejected = true;
    if (entry.Item)
        entry.Item->Destroy();
    if (!entry.Original) {
        _repository->ItemFailedEvent.RaiseGuarded(entry.Record);
        return;
    }
    _kept.Keep(*entry.Original, entry.Kind);
    // Erases one entry by iterator, not all by key. Two items without an id put "" in twice, and
    // each rejection must find one to erase, as erasing the end iterator is undefined.
    if (entry.IsAnnounced)
        _announcedIds.erase(_announcedIds.find(IdOf(*entry.Original)));
}

void GalleryLoad::End() {
    // However the room came to lose an item, the save must not.
    for (const EntryPtr& entry : _announced) {
        // Containers without a parent were announced first, so rejecting one here removes its id
        // before its contents are checked. For an entry rejected earlier, Reject does nothing.
        if (!StandsInRoom(entry->Item) || LacksContainer(*entry))
            Reject(*entry, "It has no place.");
    }
    // Set ahead of the event, so that a handler that asks HasEndedFor already gets true.
    _stage = Stage::Ended;
    _repository->GalleryEndLoadEvent.Raise();
}

} // namespace velmora
