#pragma once

#include "model/gallery_types.h"

namespace velmora::GalleryItemTypeConverter {

inline constexpr const char* DtoItemTypeSneaker = "SNEAKER";
inline constexpr const char* DtoItemTypeBase = "GALLERY_ITEM";

/// The "type" of an item record. Loading never reads it: the kind comes from the placement properties.
constexpr const char* GetTypeName(GalleryItemType type) {
    return type == GalleryItemType::Sneakers ? DtoItemTypeSneaker : DtoItemTypeBase;
}

} // namespace velmora::GalleryItemTypeConverter
