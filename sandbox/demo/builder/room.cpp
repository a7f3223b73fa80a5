/*
 * Reads a room from JSON and refuses one whose things do not fit. Each entry becomes a thing,
 * directly followed by the things in its slots, which refer to it by index. The placement check
 * runs once over the finished list. Errors name the product and its x, and ReadJson puts the
 * file's name in front.
 */
#include "room.h"

#include "json.h"

#include <fmt/core.h>

namespace velmora::demo {
namespace {

[[noreturn]] void Refuse(const Thing& thing, const std::string& reason) {
    throw std::runtime_error(fmt::format("{} at x {:.2f} {}", thing.What->Id, thing.Position.X, reason));
}

/// Spreads `contents` evenly over a slot. A null leaves its place free.
void FillSlot(Room& room, size_t parent, const Slot& slot, const Json& contents, const Catalogue& catalogue) {
    // The parent is passed as an index because the push_back below may move the things.
    const Box area = slot.Area.At(room.Things[parent].Position);
    if (slot.Type != SlotType::Row && contents.size() > 1)
        Refuse(room.Things[parent], "has several items in a single slot");
    // In a row 3 units wide, three entries get a pitch of 1 and stand at 0.5, 1.5 and 2.5 from its
    // left edge. A null counts towards the pitch, so it leaves a gap. The maximum avoids a
    // division by zero for an empty list.
    const double pitch = area.Size.X / double(std::max<size_t>(contents.size(), 1));
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i].is_null())
            continue;
        const Product& product = catalogue.Find(contents[i]);
        const Point foot{area.Left() + (double(i) + 0.5) * pitch, area.Bottom()};
        // A picture takes the centre and the size of its slot; anything else keeps its own size
        // and stands on the slot's bottom edge.
        const bool framed = slot.Type == SlotType::Picture;
        const Thing thing{.What = &product,
                          .Position = framed ? area.Center : foot - product.Pivot,
                          .Size = framed ? area.Size : product.Size,
                          .Parent = parent};
        if (product.Place != (framed ? Placement::Slot : Placement::FloorOrSlot))
            Refuse(thing, "does not belong in its slot");
        if (!framed && product.Bounds.Size.X > pitch)
            Refuse(thing, "is too wide for its slot");
        room.Things.push_back(thing);
    }
}

void AddThing(Room& room, const Json& entry, const Catalogue& catalogue) {
    const Product& product = catalogue.Find(entry.at("item"));
    // Only things on the wall have a height; a "y" given for a floor product is ignored.
    const Point anchor{entry.at("x"), product.Place == Placement::Wall ? entry.value("y", 0.0) : 0.0};
    Thing thing{.What = &product, .Position = anchor - product.Pivot, .Size = product.Size};
    if (product.Place == Placement::None || product.Place == Placement::Slot)
        Refuse(thing, "cannot stand on its own");
    // A niche has its width set by the room, while its height stays that of the product.
    if (product.Type == ItemType::Niche)
        thing.Size.X = entry.at("width");
    if (product.Type == ItemType::Graffiti) {
        const double size = entry.value("size", 1.0);
        thing.Size = {product.Size.X * size, product.Size.Y * size};
        thing.Turn = entry.value("turn", 0.0);
    }
    const Json holds = entry.value("holds", Json::array());
    if (holds.size() > product.Slots.size())
        Refuse(thing, "has too few slots");

    // Taken before the push, so that it is the index of this thing and its contents can name it as
    // their parent.
    const size_t index = room.Things.size();
    room.Things.push_back(thing);
    for (size_t i = 0; i < holds.size(); ++i)
        FillSlot(room, index, product.Slots[i], holds[i], catalogue);
}

// A niche blocks the full height of the wall and a side of 0.15 at either end: one 2 units wide
// takes up 2.3.
Box Footprint(const Thing& thing) {
    if (thing.What->Type != ItemType::Niche)
        return thing.What->Bounds.At(thing.Position);
    return {{thing.Position.X, WallHeight / 2}, {thing.Size.X + 2 * NicheSideWidth, WallHeight}};
}

/// Niches only get in the way of their own kind; everything else is solid.
bool CanCollide(ItemType a, ItemType b) {
    const auto isNiche = [](ItemType type) { return type == ItemType::Niche || type == ItemType::NicheDynamic; };
    // Two shelves collide, and so do a shelf and a sneaker. A niche collides neither with a shelf
    // nor with a recess, only with another niche.
    return a == b || (!isNiche(a) && !isNiche(b));
}

// Compares each thing with those before it, so every pair is looked at once. A parent always
// precedes its contents, which is why testing the later thing's Parent is enough to let them
// overlap; contents of the same parent are still compared with each other.
void CheckPlacement(const Room& room) {
    std::vector<size_t> checked;
    for (size_t i = 0; i < room.Things.size(); ++i) {
        const Thing& thing = room.Things[i];
        const ItemType type = thing.What->Type;
        // Graffiti and pictures are left out on both sides: they may lie anywhere and block
        // nothing.
        if (type == ItemType::Graffiti || type == ItemType::Picture)
            continue;

        const Box box = Footprint(thing);
        // The editor keeps niches within the first space.
        const double width = type == ItemType::Niche ? RoomWidth : room.Width();
        // Asked of wall things only, since the floor stand-off puts the feet of floor products at
        // -0.22.
        const bool sunken = thing.What->Place == Placement::Wall && box.Bottom() < 0;
        if (box.Left() < 0 || box.Right() > width || box.Top() > WallHeight || sunken)
            Refuse(thing, "leaves the room");
        for (const size_t j : checked) {
            const Thing& other = room.Things[j];
            if (thing.Parent != j && CanCollide(type, other.What->Type) && box.Overlaps(Footprint(other)))
                Refuse(thing, "overlaps " + other.What->Id);
        }
        checked.push_back(i);
    }
}

} // namespace

// The room keeps pointers to the catalogue's products, so the catalogue must outlive it and its
// product list must not change meanwhile.
Room Room::Read(const Path& path, const Catalogue& catalogue) {
    return ReadJson(path, [&](const Json& json) {
        Room room{.BoughtSpaces = json.at("spaces"),
                  .AvatarX = json.at("avatar"),
                  .SnapshotX = json.at("snapshot"),
                  .Wall = &catalogue.Find(json.at("wall")),
                  .Floor = &catalogue.Find(json.at("floor")),
                  .View = &catalogue.Find(json.at("view"))};
        for (const Json& entry : json.at("things"))
            AddThing(room, entry, catalogue);
        CheckPlacement(room);
        return room;
    });
}

} // namespace velmora::demo
