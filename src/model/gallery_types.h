#pragma once

#include "engine/base/enum.h"

// The numbers of these enumerations are stored in galleries. A kind passes a mask when `HasAll(mask, kind)`.
namespace velmora {

/// An item's kind; a slot's mask is a union of kinds. The three styles become room textures, not scene items.
enum class GalleryItemType {
    None = 0,
    Sneakers = 2,
    Picture = 4,
    DecorItem = 8,
    ContainerShelves = 16,
    ContainerFurniture = 32,
    ContainerFrames = 64,
    Decor = 128,
    Graffiti = 256,
    WallStyle = 512,
    FloorStyle = 1024,
    Niche = 2048,
    NicheDynamic = 4096,
    Window = 8192,
    BackgroundStyle = 16384,
    Avatar = 32768,
};
VELMORA_FLAGS(GalleryItemType);

enum class PlacementType { Floor = 2, Wall = 4, Slot = 8 };
VELMORA_FLAGS(PlacementType);

/// Chooses the editing context of an object.
enum class EditableTargetType {
    None = 0,
    ContainerFloor = 2,
    ContainerWall = 4,
    Niche = 8,
    Graffiti = 16,
    ItemSneakers = 32,
    ItemPicture = 64,
    ContainerFloorStatic = 128,
    ItemDecor = 256,
    NicheDynamic = 512,
    Window = 1024,
    Avatar = 2048,
};
VELMORA_FLAGS(EditableTargetType);

/// Back to front. `engine::EnumName` of a value is the name of the renderer's sorting layer.
enum class GallerySortingLayer {
    Wall,
    Graffiti,
    Floor,
    Plinth,
    Niche,
    NicheDynamic,
    Window,
    ItemWall,
    ItemFloor,
    Label,
    Frame,
    Intersection,
    Editable,
    Avatar,
    UI,
};

/// An object's next placement animation.
enum class TargetAnimationType { Appear = 0, Place = 2 };

enum class GalleryItemSlotType { Undefined, Simple, Multiple, Picture };

/// Who may see a gallery. The names are shown to the player.
enum class GalleryVisibilityType { OnlyMe, FriendsOnly, Anyone };

} // namespace velmora
