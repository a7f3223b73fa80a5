/*
 * Gathers failed records and removed containers as plain notes, which AppendTo weighs against the
 * room without changing them, so it can run for one save after another.
 */
#include "data/gallery/kept_records.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {

void KeptRecords::Keep(GalleryItemApiDto record, GalleryItemType kind) {
    _kept.push_back({std::move(record), kind});
}

void KeptRecords::NoteRemoval(const engine::Ref<IGalleryItem>& container) {
    // The id is noted now, so AppendTo need not ask the container for it later.
    if (container)
        _removals.push_back({container, container->Id()});
}

void KeptRecords::AppendTo(std::vector<GalleryItemApiDtoPtr>& records, const GalleryItemList& standing,
                           const std::vector<GalleryItemType>& styles) const {
    std::unordered_set<std::string> standingIds, removedIds;
    for (const GalleryItemApiDtoPtr& record : records)
        standingIds.insert(record->ItemId.value_or(""));
    for (const Removal& removal : _removals) {
        // A container that stands in the room again does not count as removed, so its kept
        // contents return with it.
        if (std::ranges::find(standing, removal.Container) == standing.end())
            removedIds.insert(removal.Id);
    }
    // Having no id, or no parent, is nothing that two records could share.
    standingIds.erase("");
    removedIds.erase("");

    for (const auto& [record, kind] : _kept) {
        // A kept picture "7" with parent "shelf" is left out if the room has a "7" or the shelf is
        // gone.
        const bool superseded = standingIds.contains(record.ItemId.value_or("")) ||
                                removedIds.contains(record.ParentId.value_or("")) ||
                                std::ranges::find(styles, kind) != styles.end();
        if (!superseded)
            records.push_back(std::make_shared<GalleryItemApiDto>(record));
    }
}

} // namespace velmora
