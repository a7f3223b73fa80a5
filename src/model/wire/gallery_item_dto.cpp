/*
 * Ties a gallery record's fields to their wire names, with `TemplateId` going out as
 * "templateIdentifier" and `IsNft` as "nft"; `IsCreated` and `GalleryItemProperties` are left
 * unlisted.
 */
#include "model/wire/gallery_item_dto.h"

#include "engine/serial/fields.h"

namespace velmora {

void GalleryItemApiDto::Describe(engine::Fields& f) {
    f("itemId", ItemId)("parentId", ParentId)("imageUrl", ImageUrl)("categoryId", CategoryId);
    f("templateIdentifier", TemplateId)("position", Position)("rotation", Rotation)("scale", Scale)("type", Type);
    f("properties", Properties)("nft", IsNft);
}

} // namespace velmora
