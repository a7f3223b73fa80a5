/*
 * Names the keys of a gallery's local file and supplies its visit time. The gallery record keeps
 * its objects in lists by kind, and the derived kinds add their keys to those of the plain object.
 */
#include "model/storage_gallery_data.h"

namespace velmora {

void QuaternionDto::Describe(engine::Fields& f) {
    f("x", X)("y", Y)("z", Z)("w", W);
}

void StorageGalleryObject::Describe(engine::Fields& f) {
    f("ObjectId", ObjectId)("InventoryObjectId", InventoryObjectId)("Position", Position);
}

void StorageGalleryNiche::Describe(engine::Fields& f) {
    // This method hides the base one, so without the call a niche would lose its ids and position.
    StorageGalleryObject::Describe(f);
    f("Width", Width);
}

void StorageGalleryFlexibleObject::Describe(engine::Fields& f) {
    StorageGalleryObject::Describe(f);
    f("Rotation", Rotation)("Scale", Scale);
}

void StorageGalleryItem::Describe(engine::Fields& f) {
    StorageGalleryObject::Describe(f);
    f("ParentId", ParentId)("SlotId", SlotId);
}

engine::DateTime StorageGalleryData::VisitTime() {
    // The first read fixes the moment: later reads answer the same one until `SetVisitTime`
    // replaces it.
    if (!_visitTime)
        _visitTime = DateTimeDto();
    return _visitTime->DateTime;
}

void StorageGalleryData::Describe(engine::Fields& f) {
    // Keys must stay as spelt, or values in files already written are no longer found under them.
    f("_visitTime", _visitTime)("Id", Id)("OwnerId", OwnerId)("TemplateId", TemplateId)("Name", Name);
    f("Version", Version)("IsEmpty", IsEmpty)("SectionsCount", SectionsCount)("AvatarPosition", AvatarPosition);
    f("SnapshotAvatarPivot", SnapshotAvatarPivot)("Visibility", Visibility)("PreviewImageId", PreviewImageId);
    f("PreviewImageUrl", PreviewImageUrl)("CreatedAt", CreatedAt)("UpdatedAt", UpdatedAt);
    f("CurrentSpaceCount", CurrentSpaceCount)("EmptyGalleryItemsBatches", EmptyGalleryItemsBatches);
    f("Objects", Objects)("Niches", Niches)("FlexibleObjects", FlexibleObjects)("Items", Items);
}

} // namespace velmora
