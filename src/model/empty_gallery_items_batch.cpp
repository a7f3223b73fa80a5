/*
 * Binds the starter furnishing to its serialized keys; a batch holds items, and each item nests a
 * position with upper-case keys.
 */
#include "model/empty_gallery_items_batch.h"

#include "engine/serial/fields.h"

namespace velmora {

void StoredVector3Dto::Describe(engine::Fields& f) {
    f("X", X)("Y", Y)("Z", Z);
}

void EmptyGalleryItem::Describe(engine::Fields& f) {
    f("Position", Position);
}

void EmptyGalleryItemsBatch::Describe(engine::Fields& f) {
    f("CategoryName", CategoryName)("TemplateIdentifier", TemplateIdentifier)("Items", Items);
}

} // namespace velmora
