#include "seed.h"

#include "files.h"
#include "site.h"

namespace velmora::sandbox {
namespace {

constexpr const char* SeedDate = "2024-01-01T12:00:00.000Z";
constexpr const char* PlacementKey = "avatarItemGalleryProperties";

/// Adds the members of `defaults` that `record` does not have.
void Fill(Json& record, const Json& defaults) {
    for (const auto& [key, value] : defaults.items()) {
        if (!record.contains(key))
            record[key] = value;
    }
}

/// Removes a member that belongs to the seed's notation and not on the wire.
Json Take(Json& record, const std::string& key) {
    Json value = Member(record, key);
    record.erase(key);
    return value;
}

void NestAsText(Json& record, const std::string& key) {
    if (Member(record, key).is_object())
        record[key] = record[key].dump();
}

Json Size(double width) {
    return {{"width", width}, {"height", 4.5}, {"depth", 6.0}};
}

class Seeder {
public:
    explicit Seeder(Records& store) : _store(store) {}

    void Seed(Json seed) {
        Json metadata = Take(seed, "metadata");
        Fill(metadata, {{"maxAddSpaceCount", 3},
                        {"defaultSpaceSize", Size(15)},
                        {"additionalSpaceSize", Size(5)},
                        {"addSpaceEnabled", true},
                        {"chatEnabled", true},
                        {"spacePrice", 200},
                        {"maxSpaceSize", 30}});
        Add("setting", "", {{"id", "metadata"}, {"value", metadata}});

        for (Json& category : Take(seed, "categories")) {
            const Json id = Member(category, "id");
            Fill(category, {{"name", id}, {"displayName", id}, {"type", "GALLERY"}});
            Add("category", "", category);
        }
        for (Json& model : Take(seed, "templates"))
            AddTemplate(model);
        for (Json& player : Take(seed, "players"))
            AddPlayer(player);
        if (!seed.empty())
            throw std::runtime_error("unknown key \"" + seed.begin().key() + "\"");
    }

private:
    void Add(const std::string& kind, const std::string& owner, const Json& record) {
        const std::string id = Text(record, "id");
        if (id.empty())
            throw std::runtime_error("a record of the kind \"" + kind + "\" has no id");
        if (_store.Find(kind, id))
            throw std::runtime_error("the " + kind + " \"" + id + "\" is there twice");
        _store.Put(kind, owner, record);
    }

    void AddTemplate(Json& model) {
        const Json image = Take(model, "imageUrl"), thumbnail = Take(model, "thumbnailUrl");
        Json variants = Json::array();
        if (!image.is_null()) {
            variants.push_back({{"variant", "DEFAULT"},
                                {"imageUrl", image},
                                {"thumbnailUrl", thumbnail.is_null() ? image : thumbnail}});
        }
        Fill(model, {{"identifier", Member(model, "id")}, {"variants", variants}});
        NestAsText(model, PlacementKey);
        Add("template", "", model);
    }

    void AddPlayer(Json& player) {
        const std::string id = Text(player, "id");
        for (Json& item : Take(player, "items"))
            AddItem(id, item);
        for (Json& sneaker : Take(player, "sneakers")) {
            Fill(sneaker, {{"status", "UNBOXED"}, {"templateId", Member(sneaker, "id")}});
            Add("sneaker", id, sneaker);
        }
        for (Json& gallery : Take(player, "galleries"))
            AddGallery(id, gallery);
        Fill(player, {{"shortName", id}, {"velmorasTotal", 0}, {"goldVelmorasTotal", 0}});
        Add("player", "", player);
    }

    void AddItem(const std::string& owner, Json& item) {
        if (Take(item, "unseen") == true)
            _store.Put("unseen", owner, {{"id", Member(item, "id")}});
        if (auto model = _store.Find("template", Text(item, "templateId"))) {
            (*model)["templateIdentifier"] = Member(*model, "identifier");
            for (const char* key : {"id", "identifier", "versionId", "createdBy", "updatedBy", "adminDescription"})
                model->erase(key);
            Fill(item, *model);
        }
        if (const auto category = _store.Find("category", Text(item, "categoryId")))
            Fill(item, {{"avatarItemType", Member(*category, "type")}});
        Fill(item, {{"status", "UNBOXED"}, {"createdAt", SeedDate}, {"updatedAt", SeedDate}});
        NestAsText(item, PlacementKey);
        Add("item", owner, item);
    }

    void AddGallery(const std::string& owner, Json& gallery) {
        Fill(gallery, {{"ownerId", owner},
                       {"items", Json::array()},
                       {"createdAt", SeedDate},
                       {"updatedAt", SeedDate},
                       {"currentSpaceCount", 0}});
        NestAsText(gallery, "configuration");
        for (Json& placed : gallery["items"]) {
            if (placed.is_object())
                CompletePlacedItem(owner, placed);
        }
        Add("gallery", owner, gallery);
    }

    void CompletePlacedItem(const std::string& owner, Json& placed) const {
        const std::string id = Text(placed, "itemId");
        if (const auto item = _store.Find("item", id, owner)) {
            const Json& variants = Member(*item, "variants");
            Json properties = Json::parse(Text(*item, PlacementKey), nullptr, false);
            if (properties.is_object() && Member(placed, "properties").is_object()) {
                properties.update(placed["properties"]);
                placed["properties"] = properties;
            }
            Fill(placed, {{"imageUrl", variants.empty() ? Json() : Member(variants.front(), "imageUrl")},
                          {"categoryId", Member(*item, "categoryId")},
                          {"templateIdentifier", Member(*item, "templateId")},
                          {"type", "GALLERY_ITEM"},
                          {"properties", Member(*item, PlacementKey)},
                          {"nft", Member(*item, "isNft") == true}});
        } else if (const auto sneaker = _store.Find("sneaker", id, owner)) {
            const bool nft = Member(*sneaker, "isNFT") == true;
            Fill(placed, {{"imageUrl", Member(*sneaker, "imageUrl")},
                          {"categoryId", nft ? "NftSneakerCategory" : "SneakerCategory"},
                          {"templateIdentifier", Member(*sneaker, "templateId")},
                          {"type", "SNEAKER"},
                          {"nft", nft}});
        }
        Fill(placed, {{"parentId", ""}, {"rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}}, {"scale", 1.0}});
        NestAsText(placed, "properties");
    }

    Records& _store;
};

} // namespace

void SeedOnce(Site& site) {
    Database::Transaction transaction(site.Storage);
    if (site.Store.Find("setting", "metadata"))
        return;
    const std::filesystem::path file = site.SeedFolder / "seed.json";
    try {
        const auto text = ReadFile(file);
        if (!text)
            throw std::runtime_error("it cannot be read");
        Seeder(site.Store).Seed(Json::parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    transaction.Commit();
}

} // namespace velmora::sandbox
