/*
 * Binds gallery instances, their configuration, the space metadata, and the image and purchase
 * records to their JSON keys. The list of instances carries the metadata beside them, not inside
 * each one.
 */
#include "model/wire/gallery_instance_dto.h"

#include "engine/serial/fields.h"

namespace velmora {

void GalleryConfigurationDto::Describe(engine::Fields& f) {
    // The local gallery file stores several of the same values under capitalised keys, such as
    // "SectionsCount", so a change of key here does not carry over to that file.
    f("isEmpty", IsEmpty)("galleryWidth", GalleryWidth)("sectionsCount", SectionsCount);
    f("avatarPosition", AvatarPosition)("snapshotAvatarPivot", SnapshotAvatarPivot)("version", Version);
}

void GalleryInstanceApiDto::Describe(engine::Fields& f) {
    f("id", Id)("ownerId", OwnerId)("items", Items)("configuration", Configuration)("previewImageId", PreviewImageId);
    f("previewImageUrl", PreviewImageUrl)("createdAt", CreatedAt)("updatedAt", UpdatedAt);
    f("currentSpaceCount", CurrentSpaceCount);
}

void SizeDto::Describe(engine::Fields& f) {
    f("width", Width)("height", Height)("depth", Depth);
}

void MetadataDto::Describe(engine::Fields& f) {
    f("maxAddSpaceCount", MaxAddSpaceCount)("defaultSpaceSize", DefaultSpaceSize);
    f("additionalSpaceSize", AdditionalSpaceSize)("addSpaceEnabled", AddSpaceEnabled)("chatEnabled", ChatEnabled);
    f("spacePrice", SpacePrice)("maxSpaceSize", MaxSpaceSize);
}

void GalleryInstancesApiDto::Describe(engine::Fields& f) {
    f("instances", Instances)("metadata", Metadata);
}

// Shares four keys with `GalleryInstanceApiDto` but leaves out the id, the owner, the times and
// the space count, so it cannot tell by itself which gallery it belongs to.
void GalleryInstanceApiData::Describe(engine::Fields& f) {
    f("items", Items)("configuration", Configuration)("previewImageId", PreviewImageId);
    f("previewImageUrl", PreviewImageUrl);
}

void ImageApiDto::Describe(engine::Fields& f) {
    f("id", Id)("publicUrl", PublicUrl);
}

void PurchaseAddSpaceDTO::Describe(engine::Fields& f) {
    f("spaceSequence", SpaceSequence);
}

} // namespace velmora
