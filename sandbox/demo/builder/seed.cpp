/*
 * Turns the catalogue, players.json and the room layouts into one JSON text of categories,
 * templates and players. MakeSeed walks the categories with their products, then hands each
 * player's record to Player, which lists what stands in the room and adds the spares. One
 * Belongings object per player runs through both steps, numbering copies and enforcing the
 * category limit, so its arrays are read last. Pictures go to the studio on the way, while the
 * JSON holds their addresses.
 */
#include "seed.h"

#include "json.h"
#include "snapshot.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace velmora::demo {
namespace {

/// The backpack reads no more than this of a category, whether placed or not.
constexpr int MaxItemsPerCategory = 20;
constexpr int FirstSortingOrder = -32000;
/// Graffiti of scale 1 is drawn with this many pixels to the unit.
constexpr double GraffitiPixelsPerUnit = 100;

std::string Address(const std::string& file) {
    return "{backend}/pictures/" + file;
}

Json Vector(Point point) {
    return {{"x", point.X}, {"y", point.Y}};
}

Json Area(const Box& box) {
    return {{"center", Vector(box.Center)}, {"size", Vector(box.Size)}};
}

Json Properties(const Product& product) {
    Json bound = Area(product.Bounds);
    bound["isSlot"] = product.Place == Placement::FloorOrSlot;
    Json properties{{"type", product.Type},
                    {"placementType", product.Place},
                    {"pivot", Vector(product.Pivot)},
                    {"bounds", Json::array({bound})},
                    {"color", product.SideColour}};
    // The key appears with the first slot, when indexing creates it and emplace_back turns null
    // into an array; a product without slots has no such key.
    for (const Slot& slot : product.Slots) {
        Json& record = properties["slots"].emplace_back(Area(slot.Area));
        record["type"] = slot.Type;
        // The mask joins the accepted types by bitwise or: pictures alone for a picture slot,
        // sneakers and decor items for the other kinds.
        record["mask"] = slot.Type == SlotType::Picture ? int(ItemType::Picture)
                                                        : int(ItemType::Sneakers) | int(ItemType::DecorItem);
        record["isHeightLimit"] = false;
    }
    if (!product.Mask.empty())
        properties["maskImageUrl"] = Address(product.Mask);
    return properties;
}

/// What templates and sneakers have in common.
Json Label(const std::string& id, const Product& product) {
    return {{"id", id},
            {"brand", product.Brand},
            {"nameLine1", product.Name},
            {"nameLine2", product.Finish},
            {"imageUrl", Address(product.Picture)}};
}

Json Template(const Product& product) {
    Json record = Label(product.Id, product);
    record.update({{"categoryId", product.CategoryId},
                   {"thumbnailUrl", Address(product.Thumbnail)},
                   {"tier", product.IsNft ? 4 : 1},
                   {"avatarItemGalleryProperties", Properties(product)}});
    return record;
}

/// `serial` varies the figures, so that no two cards read alike.
Json Sneaker(const std::string& id, const Product& product, int serial) {
    // The remainder is taken before the 1 is added, so serials 0, 1, 2 and 3 give tiers 1, 4, 3
    // and 2, and then the row repeats.
    const int tier = product.IsNft ? 5 : 1 + serial * 7 % 4;
    Json record = Label(id, product);
    // Serial 1 of a product that is no NFT has tier 4, hence condition 87, durability 40 + 40 + 3
    // = 83 and market value 720 + 165 = 885. The remainders keep condition within 63 to 100 and
    // durability below 100.
    record.update({{"templateId", product.Id},
                   {"colorway", product.Finish},
                   {"isNFT", product.IsNft},
                   {"tier", tier},
                   {"condition", 100 - serial * 13 % 38},
                   {"durability", 40 + 10 * tier + serial * 3 % 10},
                   {"unverifiedEarn", 0.5 * tier + 0.125 * (serial % 4)},
                   {"marketValue", 180 * tier + 15 * (serial * 11 % 12)},
                   {"descriptions", Json::array({{{"language", "en"}, {"description", product.Story}}})}});
    return record;
}

/// What one player owns.
class Belongings {
public:
    explicit Belongings(std::string owner) : _owner(std::move(owner)) {}

    /// Answers the id of the new item.
    std::string Add(const Product& product, bool unseen = false) {
        // A missing count starts at 0 and is raised before use, so owner p's first two copies of
        // product q are p-q-1 and p-q-2.
        std::string id = fmt::format("{}-{}-{}", _owner, product.Id, ++_copies[product.Id]);
        if (product.Type == ItemType::Sneakers) {
            Sneakers.push_back(Sneaker(id, product, int(Sneakers.size())));
        } else {
            // Placed things and spares count together, and the 21st of a category throws. Sneakers
            // take the other branch and are not counted.
            if (++_categorySizes[product.CategoryId] > MaxItemsPerCategory)
                throw std::runtime_error(
                    fmt::format("{} owns more {} than the backpack shows", _owner, product.CategoryId));
            Items.push_back({{"id", id}, {"templateId", product.Id}, {"isNft", product.IsNft}, {"unseen", unseen}});
        }
        return id;
    }

    // Set up as arrays, so that a player who owns nothing gets [] and not null.
    Json Sneakers = Json::array();
    Json Items = Json::array();

private:
    std::string _owner;
    std::map<std::string, int> _copies;
    std::map<std::string, int> _categorySizes;
};

double Scale(const Thing& thing) {
    // A niche's scale is its width without the sides, not a ratio.
    if (thing.What->Type == ItemType::Niche)
        return thing.Size.X;
    // Compares the drawn width with the product's own, then converts between the two pixel
    // densities: at twice its own width, with a PixelsPerUnit of 200, graffiti would get 2 * 100 /
    // 200 = 1.
    if (thing.What->Type == ItemType::Graffiti)
        return thing.Size.X / thing.What->Size.X * GraffitiPixelsPerUnit / PixelsPerUnit;
    return 1;
}

Json GalleryItems(const Room& room, Belongings& belongings) {
    // The styles go behind the room's things, so that the indices in Parent still match the
    // positions in the JSON list.
    std::vector<Thing> things = room.Things;
    for (const Product* style : {room.Wall, room.Floor, room.View})
        things.push_back({.What = style});

    Json items = Json::array();
    for (const Thing& thing : things) {
        Json properties = Properties(*thing.What);
        properties["sortingOrder"] = FirstSortingOrder + int(items.size());
        // Parent is looked up among the records already written, which works because a container
        // precedes what it holds. A thing in no slot gets an empty string. Add also records the
        // thing as owned.
        items.push_back({{"itemId", belongings.Add(*thing.What)},
                         {"parentId", thing.Parent ? items[*thing.Parent]["itemId"] : Json("")},
                         {"position", {{"x", thing.Position.X}, {"y", thing.Position.Y}, {"z", 0}}},
                         {"rotation", {{"x", 0}, {"y", 0}, {"z", thing.Turn}}},
                         {"scale", Scale(thing)},
                         {"properties", properties}});
    }
    return items;
}

Json Gallery(const std::string& owner, const Room& room, Belongings& belongings, Studio& studio) {
    const std::string snapshot = owner + "-snapshot.png";
    AddSnapshot(snapshot, room, studio);
    return {
        {"id", "gallery-" + owner},
        {"currentSpaceCount", room.BoughtSpaces},
        {"previewImageId", "snapshot-" + owner},
        {"previewImageUrl", Address(snapshot)},
        {"items", GalleryItems(room, belongings)},
        {"configuration",
         {{"isEmpty", false}, {"sectionsCount", 1}, {"avatarPosition", room.AvatarX}, {"snapshotAvatarPivot", 0.5}}}};
}

void AddSpares(const Json& player, const Catalogue& catalogue, Belongings& belongings) {
    // Products are compared by address, so Find has to answer the catalogue's own element and not
    // a copy.
    std::set<const Product*> unseen;
    for (const Json& reference : player.value("unseen", Json::array()))
        unseen.insert(&catalogue.Find(reference));
    const auto add = [&](const Product& product) { belongings.Add(product, unseen.contains(&product)); };
    // This key must be present, while "unseen" may be missing. A product named twice is added
    // twice.
    for (const Json& reference : player.at("spares")) {
        if (reference == "*")
            std::for_each(catalogue.Products.begin(), catalogue.Products.end(), add);
        else
            add(catalogue.Find(reference));
    }
}

Json Player(const Json& player, const Path& folder, const Catalogue& catalogue, Studio& studio) {
    const std::string id = player.at("id");
    const std::string figure = id + ".png";
    const std::string portrait = id + "-portrait.jpg";
    const Drawing collector = studio.Load("people/collector");
    studio.Add(figure, collector, catalogue.Colours(id));
    studio.AddThumbnail(portrait, collector, catalogue.Colours(id), {110, 24, 260, 260});

    Belongings belongings(id);
    Json galleries = Json::array();
    // The room comes before the spares, so placed copies take the lowest numbers. A player without
    // a room gets an empty list of galleries.
    if (player.contains("room")) {
        const Room room = Room::Read(folder / "rooms" / (player["room"].get<std::string>() + ".json"), catalogue);
        galleries.push_back(Gallery(id, room, belongings, studio));
    }
    AddSpares(player, catalogue, belongings);
    return {{"id", id},
            {"shortName", player.at("name")},
            {"noOfFriends", player.at("friends")},
            {"velmorasTotal", player.at("coins")},
            {"goldVelmorasTotal", player.at("gold")},
            {"avatarUrl", Address(portrait)},
            {"avatarPreviewUrl", Address(portrait)},
            {"avatarOnlyPreviewUrl", Address(figure)},
            {"items", belongings.Items},
            {"sneakers", belongings.Sneakers},
            {"galleries", galleries}};
}

} // namespace

std::string MakeSeed(const Path& folder, const Catalogue& catalogue, Studio& studio) {
    Json seed;
    for (const Category& category : catalogue.Categories) {
        // A list not yet created has size 0, so the first category gets order 1.
        Json record{{"id", category.Name},
                    {"displayName", category.Title},
                    {"subtype", category.Subtype},
                    {"order", seed["categories"].size() + 1}};
        for (const Product& product : catalogue.Products) {
            if (product.CategoryId != category.Name)
                continue;
            // An existing key is left alone by emplace, so the category shows the thumbnail of its
            // first product, and a category without products has none.
            record.emplace("thumbnailUrl", Address(product.Thumbnail));
            seed["templates"].push_back(Template(product));
        }
        seed["categories"].push_back(record);
    }
    ReadJson(folder / "players.json", [&](const Json& players) {
        for (const Json& player : players)
            seed["players"].push_back(Player(player, folder, catalogue, studio));
    });
    return seed.dump(1);
}

} // namespace velmora::demo
