#pragma once

#include "catalogue.h"

#include <optional>

namespace velmora::demo {

/// A product standing in a room.
struct Thing {
    const Product* What = nullptr;
    /// The centre of its picture.
    Point Position;
    /// The size it is drawn at; for a niche, without the sides.
    Point Size;
    /// Degrees, anticlockwise.
    double Turn = 0;
    /// The index of the thing in whose slot it stands.
    std::optional<size_t> Parent;
};

struct Room {
    int BoughtSpaces = 0;
    double AvatarX = 0;
    double SnapshotX = 0;
    const Product* Wall = nullptr;
    const Product* Floor = nullptr;
    const Product* View = nullptr;
    /// From back to front; a container comes before what it holds.
    std::vector<Thing> Things;

    /// Reads a room's layout. Throws when the editor would not accept it: something leaves the room, does not suit
    /// its slot, or overlaps something else.
    static Room Read(const Path& path, const Catalogue& catalogue);

    double Width() const { return RoomWidth + BoughtSpaces * SpaceWidth; }
};

} // namespace velmora::demo
