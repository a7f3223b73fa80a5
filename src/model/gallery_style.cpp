/*
 * Turns a backpack item or a backend record into the saved form of a room style.
 */
#include "model/gallery_style.h"

#include "model/backpack_item.h"
#include "model/gallery_utility.h"

namespace velmora {

// Without a variant there is no sprite link to ask for, so the picture's address stays empty.
GalleryStyle::GalleryStyle(const IBackpackItem& item)
    : Id(item.Id()), IsNft(item.IsNft()), ImageUrl(item.Variant() ? item.Variant()->GallerySpriteLink() : ""),
      GalleryItemProperties(item.GalleryItemProperties()), CategoryId(item.CategoryId()),
      TemplateId(item.TemplateId()) {}

GalleryStyle::GalleryStyle(const GalleryItemApiDto& record)
    : Id(record.ItemId.value_or("")), IsNft(record.IsNft), ImageUrl(record.ImageUrl.value_or("")),
      GalleryItemProperties(record.GalleryItemProperties), CategoryId(record.CategoryId.value_or("")),
      TemplateId(record.TemplateId.value_or("")) {}

engine::Color GalleryWallStyle::Color() const {
    // Null properties and an absent colour both reach the parser as empty text.
    return GalleryUtility::TryParseColor(GalleryItemProperties ? GalleryItemProperties->Color.value_or("") : "");
}

} // namespace velmora
