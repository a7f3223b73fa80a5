#pragma once

#include "model/empty_gallery_items_batch.h"
#include "model/wire/catalogue_dto.h"
#include "model/wire/gallery_instance_dto.h"

namespace velmora {
class IBuiltGallery;
class KeptRecords;
struct StorageGalleryData;
} // namespace velmora

/// Between the backend's records and the module's picture of a gallery.
namespace velmora::GalleryRecords {

/// Copies all but the items. A configuration that cannot be read is logged, and gives the defaults.
void FillFromInstance(StorageGalleryData& data, const GalleryInstanceApiDto& instance);

/// The room and what was kept of it, without the preview. It first numbers the items from `sortingOrderMin`.
GalleryInstanceApiData BodyOfRoom(IBuiltGallery& room, const KeptRecords& kept, int sortingOrderMin);
/// Completes `configuration` from the records and the application's version.
GalleryInstanceApiData Body(std::vector<GalleryItemApiDtoPtr> records, GalleryConfigurationDto configuration);

/// Throws for an item without a variant or readable properties.
GalleryItemApiDtoPtr StarterRecord(const AvatarItemDto& item, const EmptyGalleryItem& place, int sortingOrder);

} // namespace velmora::GalleryRecords
