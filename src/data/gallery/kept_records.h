#pragma once

#include "model/gallery_item.h"

#include <string>
#include <vector>

namespace velmora {

/// The records of a gallery that did not reach the room. Whether one is still wanted is decided at each save, from the
/// room as it is then, so an edit that was taken back costs none of them.
class KeptRecords {
public:
    /// The kind is `None` when it could not be read.
    void Keep(GalleryItemApiDto record, GalleryItemType kind);
    void NoteRemoval(const engine::Ref<IGalleryItem>& container);

    /// `records` are those of the room, whose items are `standing` and whose styles are of the kinds `styles`.
    void AppendTo(std::vector<GalleryItemApiDtoPtr>& records, const GalleryItemList& standing,
                  const std::vector<GalleryItemType>& styles) const;

private:
    struct Kept {
        GalleryItemApiDto Record;
        GalleryItemType Kind;
    };
    struct Removal {
        engine::Ref<IGalleryItem> Container;
        std::string Id;
    };

    std::vector<Kept> _kept;
    std::vector<Removal> _removals;
};

} // namespace velmora
