/*
 * Turns the two catalogue files into a flat list of products, one for each drawing in each of its
 * finishes. Read loads the palettes first, then merges each model with the keys of its group and
 * passes it to AddModel, which measures the drawing, registers its pictures with the studio and
 * appends the products. Rooms later find these products by reference and rely on the pivots and
 * bounds worked out here.
 */
#include "catalogue.h"

#include "json.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora::demo {
namespace {

/// How far in front of the wall the feet of furniture stand.
constexpr double FloorStandOff = 0.22;

// Maps a model's "kind" to its type and placement. The placement later decides whether a room
// accepts the product on its own, in a slot or both, and whether its height on the wall counts.
const std::map<std::string, std::pair<ItemType, Placement>> Kinds = {
    {"sneaker", {ItemType::Sneakers, Placement::FloorOrSlot}},
    {"ornament", {ItemType::DecorItem, Placement::FloorOrSlot}},
    {"picture", {ItemType::Picture, Placement::Slot}},
    {"shelf", {ItemType::Shelves, Placement::Wall}},
    {"furniture", {ItemType::Furniture, Placement::Floor}},
    {"frame", {ItemType::Frame, Placement::Wall}},
    {"floor decor", {ItemType::Decor, Placement::Floor}},
    {"wall decor", {ItemType::Decor, Placement::Wall}},
    {"graffiti", {ItemType::Graffiti, Placement::Wall}},
    {"niche", {ItemType::Niche, Placement::Wall}},
    {"recess", {ItemType::NicheDynamic, Placement::Wall}},
    {"window", {ItemType::Window, Placement::Wall}},
    {"wall", {ItemType::WallStyle, Placement::None}},
    {"floor", {ItemType::FloorStyle, Placement::None}},
    {"view", {ItemType::BackgroundStyle, Placement::None}},
};
const std::map<std::string, SlotType> SlotTypes = {
    {"one", SlotType::One}, {"row", SlotType::Row}, {"picture", SlotType::Picture}};

// Returns a reference into the table, so the table has to outlive its use. An unknown name throws
// instead of adding an entry.
template <class Value>
const Value& Lookup(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("unknown name \"" + name + '"');
    return found->second;
}

/// "long-ledge" becomes "Long Ledge".
std::string TitleCase(std::string name) {
    std::replace(name.begin(), name.end(), '-', ' ');
    for (size_t i = 0; i < name.size(); ++i)
        if ((i == 0 || name[i - 1] == ' ') && name[i] >= 'a' && name[i] <= 'z')
            name[i] += 'A' - 'a';
    return name;
}

// Converts pixel boxes, measured from the top left with y down, to world units from the picture's
// centre with y up. In a picture of 480 by 240 pixels at 240 pixels per unit, the box 0, 0, 240,
// 240 gets its centre at (-0.5, 0) and the size 1 by 1.
void ReadGeometry(const Json& model, Point pixels, Product& product) {
    const double scale = 1 / (product.Type == ItemType::Sneakers ? SneakerPixelsPerUnit : PixelsPerUnit);
    const auto toWorld = [&](const Json& box) {
        const auto [left, top, width, height] = box.get<PixelRect>();
        return Box{{(left + (width - pixels.X) / 2) * scale, ((pixels.Y - height) / 2 - top) * scale},
                   {width * scale, height * scale}};
    };
    product.Size = {pixels.X * scale, pixels.Y * scale};
    // Without "bounds" the whole picture counts as solid.
    product.Bounds = model.contains("bounds") ? toWorld(model["bounds"]) : Box{{}, product.Size};
    for (const Json& slot : model.value("slots", Json::array()))
        product.Slots.push_back({Lookup(SlotTypes, slot.at("holds")), toWorld(slot.at("box"))});

    const bool heldByCentre =
        product.Type == ItemType::Picture || product.Type == ItemType::Graffiti || product.Type == ItemType::Niche;
    // A room puts the pivot, not the centre, on the anchor. Bounds 2 units high around the centre
    // have their bottom at -1, so a shelf gets the pivot -1 and its centre lands 1 above the
    // anchor. For a floor product the pivot is -0.78, which puts its feet 0.22 below the wall's
    // base. The types held by their centre keep the pivot at 0.
    if (!heldByCentre)
        product.Pivot.Y = product.Bounds.Bottom() + (product.Place == Placement::Floor ? FloorStandOff : 0);
}

// Loads the drawing once and fills in what its finishes share; the loop then overwrites the fields
// that differ and stores a copy for each finish.
void AddModel(const Json& model, Catalogue& catalogue, Studio& studio) {
    const std::string source = model.at("drawing");
    const std::string stem = Path(source).filename();
    const Drawing drawing = studio.Load(source);

    Product product{.Name = model.value("name", TitleCase(stem)),
                    .Brand = model.at("brand"),
                    .Story = model.value("story", ""),
                    .CategoryId = model.value("category", "")};
    std::tie(product.Type, product.Place) = Lookup(Kinds, model.at("kind"));
    ReadGeometry(model, drawing.Pixels, product);
    if (product.Type == ItemType::Window) {
        product.Mask = stem + "-mask.png";
        // The mask is added once and without a palette, so all finishes of the window share it.
        studio.Add(product.Mask, studio.Load(source + "-mask"));
    }

    const auto nft = model.value("nft", std::vector<std::string>());
    for (const std::string& finish : model.at("finishes").get<std::vector<std::string>>()) {
        // A finish is the name of a palette; an unknown one throws.
        const Palette& palette = catalogue.Colours(finish);
        product.Id = fmt::format("{}-{}", stem, finish);
        product.Finish = TitleCase(finish);
        product.IsNft = std::count(nft.begin(), nft.end(), finish) != 0;
        // The picture serves as its own thumbnail unless the model asks for a separate one below.
        product.Picture = product.Thumbnail = product.Id + '.' + model.value("format", "png");
        studio.Add(product.Picture, drawing, palette);
        if (model.contains("thumbnail")) {
            product.Thumbnail = product.Id + "-thumbnail.jpg";
            studio.AddThumbnail(product.Thumbnail, drawing, palette, model["thumbnail"]);
        }
        if (product.Type == ItemType::WallStyle)
            product.SideColour = Lookup(palette, "paint");
        catalogue.Products.push_back(product);
    }
}

/// Adds the "models" of a group, each laid over the keys that they have in common.
void AddModels(const Json& group, const Json& common, Catalogue& catalogue, Studio& studio) {
    // A key in the model replaces the common one whole: a model with its own "finishes" gets just
    // those, not both lists joined.
    for (const Json& model : group.at("models")) {
        Json complete = common;
        complete.update(model);
        AddModel(complete, catalogue, studio);
    }
}

} // namespace

Catalogue Catalogue::Read(const Path& folder, Studio& studio) {
    Catalogue catalogue;
    // The palettes must be there before the models, since AddModel looks up each finish in them.
    ReadJson(folder / "palettes.json", [&](const Json& json) { json.get_to(catalogue.Palettes); });
    ReadJson(folder / "catalogue.json", [&](const Json& json) {
        const Json& sneakers = json.at("sneakers");
        // Sneakers share no brand, so each model has to name its own. In the categories below it
        // is the other way round: the brand is shared, while kind and finishes come from the
        // model.
        AddModels(sneakers, {{"kind", "sneaker"}, {"finishes", sneakers.at("finishes")}, {"nft", sneakers.at("nft")}},
                  catalogue, studio);
        for (const Json& category : json.at("categories")) {
            catalogue.Categories.push_back({category.at("name"), category.at("title"), category.at("subtype")});
            AddModels(category, {{"category", category.at("name")}, {"brand", category.at("brand")}}, catalogue,
                      studio);
        }
    });
    return catalogue;
}

// Ids join drawing and finish with "-", so "long-ledge/oak" is looked up as "long-ledge-oak". The
// result points into Products and is valid only as long as that list does not change.
const Product& Catalogue::Find(const std::string& reference) const {
    std::string id = reference;
    std::replace(id.begin(), id.end(), '/', '-');
    for (const Product& product : Products)
        if (product.Id == id)
            return product;
    throw std::runtime_error("the catalogue has no \"" + reference + '"');
}

const Palette& Catalogue::Colours(const std::string& palette) const {
    return Lookup(Palettes, palette);
}

} // namespace velmora::demo
