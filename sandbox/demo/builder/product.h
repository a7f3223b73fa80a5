#pragma once

#include "geometry.h"

#include <string>
#include <vector>

namespace velmora::demo {

// The numbers are those on the wire.
enum class ItemType {
    Sneakers = 2,
    Picture = 4,
    DecorItem = 8,
    Shelves = 16,
    Furniture = 32,
    Frame = 64,
    Decor = 128,
    Graffiti = 256,
    WallStyle = 512,
    FloorStyle = 1024,
    Niche = 2048,
    NicheDynamic = 4096,
    Window = 8192,
    BackgroundStyle = 16384,
};
enum class Placement { None = 0, Floor = 2, Wall = 4, Slot = 8, FloorOrSlot = 10 };
enum class SlotType { One = 1, Row = 2, Picture = 3 };

struct Slot {
    SlotType Type{};
    Box Area;
};

/// One drawing in one finish: a sneaker, or a template of the catalogue. Its geometry is in world units from the
/// centre of its picture.
struct Product {
    /// "<drawing>-<finish>".
    std::string Id;
    std::string Name;
    std::string Finish;
    std::string Brand;
    std::string Story;
    /// Empty for a sneaker.
    std::string CategoryId;
    ItemType Type{};
    Placement Place{};
    bool IsNft = false;

    std::string Picture;
    std::string Thumbnail;
    /// Windows only.
    std::string Mask;
    /// Walls only.
    std::string SideColour;

    Point Size;
    Point Pivot;
    Box Bounds;
    std::vector<Slot> Slots;
};

} // namespace velmora::demo
