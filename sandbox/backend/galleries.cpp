/*
 * Lets players list, read, create and change galleries and buy more space in them with gold.
 * Changes start from a stored or new gallery, work on a local copy and end in `Save`, so a refusal
 * on the way leaves the stored gallery as it was. Prices and limits come from the "metadata"
 * setting.
 */
#include "site.h"

#include <cmath>

namespace velmora::sandbox {
namespace {

Json Metadata(const Site& site) {
    return site.Store.Get("setting", "metadata").at("value");
}

Json OwnGallery(const Site& site, const Call& call) {
    Json gallery = site.Store.Get("gallery", call.Arguments[0]);
    if (Text(gallery, "ownerId") != call.UserId)
        throw Refusal(403, "Only its owner can change a gallery");
    return gallery;
}

/// A gallery shows what its owner has: a sneaker, whether it says so by its type or by an id that names somebody's,
/// must be one of the owner's.
void RequireOwnSneakers(const Site& site, const std::string& owner, const Json& items) {
    // An item of another type whose "itemId" names a sneaker is held to the same rule. An item
    // that is null is passed over.
    for (const Json& item : items) {
        if (!item.is_object())
            continue;
        const std::string id = Text(item, "itemId");
        if ((Text(item, "type") == "SNEAKER" || site.Store.Find("sneaker", id)) &&
            !site.Store.Find("sneaker", id, owner))
            throw Refusal(403, "The sneaker \"" + id + "\" is not one of the gallery owner's");
    }
}

// The gallery must already have its "ownerId", against which the items are checked. Only the keys
// named here are taken from the body, so a client cannot set its own space count or owner. A null
// replaces the earlier value.
void TakeContent(const Site& site, Json& gallery, const Json& body) {
    const Json& items = Member(body, "items");
    Require(items.is_array(), "\"items\" must be a list");
    for (const Json& item : items)
        Require(item.is_object() || item.is_null(), "An item must be an object");
    RequireOwnSneakers(site, Text(gallery, "ownerId"), items);
    gallery["items"] = items;
    for (const std::string key : {"configuration", "previewImageId", "previewImageUrl"}) {
        const Json& value = Member(body, key);
        Require(value.is_string() || value.is_null(), "\"" + key + "\" must be a text");
        gallery[key] = value;
    }
}

// Stores the gallery under the caller, so callers must have made sure that the caller owns it.
Response Save(Site& site, const Call& call, Json gallery, int status = 200) {
    gallery["updatedAt"] = Now();
    site.Store.Put("gallery", call.UserId, gallery);
    return Reply(gallery, status);
}

Response PurchaseSpace(Site& site, const Call& call) {
    Json gallery = OwnGallery(site, call);
    // A copy, because the parsed body is a temporary that ends with this statement.
    const Json sequence = Member(BodyOf(call.Http), "spaceSequence");
    Require(sequence.is_number_integer(), "\"spaceSequence\" must be a whole number");

    const Json metadata = Metadata(site);
    // With 2 spaces bought, `next` is 3 and the request must say 3. Sent again after success, it
    // meets 4 and gets 409 before any gold is taken.
    const int next = gallery.value("currentSpaceCount", 0) + 1;
    if (metadata.at("addSpaceEnabled") != true || next > metadata.at("maxAddSpaceCount").get<int>())
        throw Refusal(409, "No further space is on offer");
    // This is what keeps a repeated request from being paid for twice.
    if (sequence != next)
        throw Refusal(409, "The next space is number " + std::to_string(next));

    Json player = site.Store.Get("player", call.UserId);
    // Rounded to whole gold, halves upwards: 99.5 costs 100. A player with exactly the price can
    // pay.
    const auto price = std::llround(metadata.at("spacePrice").get<double>());
    const auto gold = player.at("goldVelmorasTotal").get<int64_t>();
    if (gold < price)
        throw Refusal(402, "Not enough gold");
    player["goldVelmorasTotal"] = gold - price;
    site.Store.Put("player", "", player);

    gallery["currentSpaceCount"] = next;
    return Save(site, call, std::move(gallery));
}

} // namespace

void MountGalleries(Site& site) {
    site.ForPlayers("GET avatars/api/users/*/gallery-instances", [&site](const Call& call) {
        return Reply({{"instances", site.Store.All("gallery", site.NamedPlayer(call))}, {"metadata", Metadata(site)}});
    });
    // Reading does not ask for ownership; the routes that change a gallery do, through
    // `OwnGallery`.
    site.ForPlayers("GET avatars/api/gallery-instances/*",
                    [&site](const Call& call) { return Reply(site.Store.Get("gallery", call.Arguments[0])); });
    site.ForPlayers("POST avatars/api/gallery-instances", [&site](const Call& call) {
        // The owner is the caller and the count starts at 0, whatever the body says. Both must be
        // set before `TakeContent` runs.
        Json gallery = {{"id", RandomId()}, {"ownerId", call.UserId}, {"createdAt", Now()}, {"currentSpaceCount", 0}};
        TakeContent(site, gallery, BodyOf(call.Http));
        return Save(site, call, std::move(gallery), 201);
    });
    site.ForPlayers("PUT avatars/api/gallery-instances/*", [&site](const Call& call) {
        Json gallery = OwnGallery(site, call);
        TakeContent(site, gallery, BodyOf(call.Http));
        return Save(site, call, std::move(gallery));
    });
    site.ForPlayers("POST avatars/api/gallery-instances/*/space/purchase",
                    [&site](const Call& call) { return PurchaseSpace(site, call); });
}

} // namespace velmora::sandbox
