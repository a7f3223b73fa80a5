/*
 * Copies the item and template ids at construction and counts the items; Total needs Ids declared
 * before it.
 */
#include "visit/room_contents.h"

#include "room/gallery_controller.h"

namespace velmora {

RoomContents::RoomContents(const IGalleryController& gallery)
    : Ids(gallery.GetAllGalleryItemsId()), TemplateIds(gallery.GetAllGalleryItemsTemplatesId()),
      Total(static_cast<int>(Ids.size())) {}

} // namespace velmora
