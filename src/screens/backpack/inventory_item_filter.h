#pragma once

#include "model/gallery_types.h"

#include <optional>

namespace velmora {

/// A set of kinds of item. Its bits are those of `GalleryItemType`.
enum class GalleryInventoryItemFilter {
    None = 0,
    Sneakers = 2,
    Pictures = 4,
    ItemDecor = 8,
    ContainerShelves = 16,
    ContainerFurniture = 32,
    ContainerFrames = 64,
    Decor = 128,
    Graffiti = 256,
    Wall = 512,
    Floor = 1024,
    Niche = 2048,
    NicheDynamic = 4096,
    Window = 8192,
    Background = 16384,

    Items = Sneakers | Pictures | ItemDecor,
    Containers = ContainerShelves | ContainerFurniture | ContainerFrames,
    Furniture = Containers | Decor,
    Room = Wall | Floor | Niche | NicheDynamic | Window | Background,
    All = -1,
    AllWithoutPictures = ~Pictures,
};
VELMORA_FLAGS(GalleryInventoryItemFilter);

namespace GalleryInventoryItemMapper {

/// The group that a kind is listed under. Windows and the avatar have none.
constexpr std::optional<GalleryInventoryItemFilter> FilterOf(GalleryItemType type) {
    using enum GalleryItemType;
    switch (type) {
    case Sneakers:
    case Picture:
    case DecorItem: return GalleryInventoryItemFilter::Items;
    case ContainerShelves:
    case ContainerFurniture:
    case ContainerFrames:
    case Decor: return GalleryInventoryItemFilter::Furniture;
    case Graffiti: return GalleryInventoryItemFilter::Graffiti;
    case WallStyle:
    case FloorStyle:
    case Niche:
    case NicheDynamic:
    case BackgroundStyle: return GalleryInventoryItemFilter::Room;
    default: return std::nullopt;
    }
}

/// Whether every bit of `type` is in `filter`, so `None` passes them all.
constexpr bool CheckItemTypeByFilter(GalleryItemType type, GalleryInventoryItemFilter filter) {
    return (static_cast<int>(type) & static_cast<int>(filter)) == static_cast<int>(type);
}

} // namespace GalleryInventoryItemMapper
} // namespace velmora
