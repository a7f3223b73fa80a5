/*
 * Answers the catalogue requests of players: categories with item counts, templates, owned items,
 * a filtered shelf and the marks for unseen items. MountCatalogue ties each route to a handler
 * that reads the site's store anew on every call, so nothing is cached between requests. The shelf
 * takes the longest path: the body's filter picks the items, the sort parameter orders them, and
 * only then is one page cut out. The handlers hold the site by reference, so it must outlive them.
 */
#include "site.h"

#include <algorithm>

namespace velmora::sandbox {
namespace {

/// Each category with the number of `members` in it.
Response Categories(const Site& site, const Json& members, bool withEmpty) {
    std::map<std::string, int> counts;
    for (const Json& member : members)
        ++counts[Text(member, "categoryId")];
    Json categories = Json::array();
    for (Json& category : site.Store.All("category")) {
        // A category that no member names gets a count of 0 here. With two items in one category
        // and none in another, the player's list holds just the first, while the template list
        // also keeps the second with an itemCount of 0.
        const int count = counts[Text(category, "id")];
        category["itemCount"] = count;
        if (withEmpty || count > 0)
            categories.push_back(std::move(category));
    }
    return Reply({{"avatarItemCategories", categories}});
}

Json TextList(const Json& body, const std::string& key) {
    // A null list is let through and returned as null, so a caller that cannot do without the list
    // has to check for an array itself.
    const Json& list = Member(body, key);
    const auto isText = [](const Json& entry) { return entry.is_string(); };
    Require(list.is_null() || (list.is_array() && std::all_of(list.begin(), list.end(), isText)),
            "\"" + key + "\" must be a list of texts");
    return list;
}

/// An empty list allows everything.
bool Allows(const Json& list, const Json& value) {
    // Null counts as empty too, so a filter that is left out restricts nothing.
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<Json> FilteredItems(const Site& site, const Call& call) {
    const Json filter = BodyOf(call.Http);
    const Json categories = TextList(filter, "categories"), brands = TextList(filter, "brands");
    const Json &type = Member(filter, "avatarItemType"), &prices = Member(filter, "price");
    const Json &lowest = Member(prices, "minPrice"), &highest = Member(prices, "maxPrice");
    Require(prices.is_null() || (lowest.is_number() && highest.is_number()), "\"price\" must hold two numbers");

    // The filter lists categories by name while items carry the category's id, hence this map. An
    // id without a category yields null, which matches no text and so passes only when no
    // categories are asked for.
    std::map<std::string, Json> categoryNames;
    for (const Json& category : site.Store.All("category"))
        categoryNames[Text(category, "id")] = Member(category, "name");

    std::vector<Json> items;
    for (Json& item : site.Store.All("item", call.UserId)) {
        // Both price bounds are inclusive: with 10 and 20, items at 10 and 20 stay and one at 21
        // goes. An item whose price is not a number passes any range.
        const Json& price = Member(item, "basePrice");
        if (Allows(categories, categoryNames[Text(item, "categoryId")]) && Allows(brands, Member(item, "brand")) &&
            (type.is_null() || type == Member(item, "avatarItemType")) &&
            (prices.is_null() || !price.is_number() || (lowest <= price && price <= highest)) &&
            (Member(filter, "isNft") != true || Member(item, "isNft") == true) &&
            (Member(filter, "showWorn") == true || Text(item, "status") != "WORN") &&
            (Member(filter, "showUnseen") == true || !site.Store.Find("unseen", Text(item, "id"))))
            items.push_back(std::move(item));
    }
    return items;
}

void Sort(std::vector<Json>& items, const std::string& sort) {
    if (sort.empty())
        return;
    const bool descending = sort.ends_with(",DESC");
    Require(descending || sort.ends_with(",ASC"), "\"sort\" must read key,ASC or key,DESC");
    const std::string key = sort.substr(0, sort.rfind(','));
    // Descending order swaps the operands instead of reversing the result, so items with equal
    // keys keep the store's order in both directions.
    std::stable_sort(items.begin(), items.end(), [&](const Json& a, const Json& b) {
        return descending ? Member(b, key) < Member(a, key) : Member(a, key) < Member(b, key);
    });
}

Response ShelfPage(const Site& site, const Call& call) {
    const size_t page = WholeParameter(call.Http, "page", 0), size = WholeParameter(call.Http, "size", 1);
    std::vector<Json> items = FilteredItems(site, call);
    Sort(items, call.Http.Parameter("sort"));
    Json shown = Json::array();
    for (size_t i = 0; i < items.size(); ++i) {
        // Pages count from 0: with a size of 20, page 2 holds the indices 40 to 59. A page past
        // the end gives an empty list.
        if (i / size == page)
            shown.push_back(std::move(items[i]));
    }
    return Reply({{"items", shown}});
}

} // namespace

void MountCatalogue(Site& site) {
    site.ForPlayers("GET avatars/api/avatar_item_categories",
                    [&site](const Call&) { return Categories(site, site.Store.All("template"), true); });
    site.ForPlayers("GET avatars/api/users/me/avatar_item_categories",
                    [&site](const Call& call) { return Categories(site, site.Store.All("item", call.UserId), false); });
    site.ForPlayers("GET avatars/api/avatar_item_templates", [&site](const Call&) {
        return Reply({{"templates", site.Store.All("template")}});
    });
    site.ForPlayers("GET avatars/api/avatar_items/*",
                    [&site](const Call& call) { return Reply(site.Store.Get("item", call.Arguments[0])); });
    site.ForPlayers("GET avatars/api/v1.1/users/me/avatar_items", [&site](const Call& call) {
        return Reply({{"items", site.Store.All("item", call.UserId)}});
    });
    site.ForPlayers("POST avatars/api/users/me/shelf/avatar_items",
                    [&site](const Call& call) { return ShelfPage(site, call); });
    site.ForPlayers("GET avatars/api/users/me/unseen_avatar_items", [&site](const Call& call) {
        Json ids = Json::array();
        for (const Json& mark : site.Store.All("unseen", call.UserId))
            ids.push_back(mark.at("id"));
        return Reply({{"items", ids}});
    });
    site.ForPlayers("POST avatars/api/unseen_avatar_items", [&site](const Call& call) {
        const Json ids = TextList(BodyOf(call.Http), "avatarItemIds");
        // Needed because TextList accepts null. Both checks cover the whole list before the first
        // mark is removed, so a malformed request changes nothing.
        Require(ids.is_array(), "\"avatarItemIds\" is missing");
        for (const Json& id : ids)
            site.Store.Remove("unseen", call.UserId, id.get<std::string>());
        return Response{204};
    });
}

} // namespace velmora::sandbox
