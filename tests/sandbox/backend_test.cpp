/*
 * Runs the sandbox backend as a real server and talks to it over HTTP with a small curl client,
 * checking replies, refusals and what is stored afterwards. The fixture starts a server on one
 * shared seed for each test, so purchases and saves in one test never reach another. Ask signs a
 * request with a user's token and passes it to Fetch, which returns status and text. Tests that
 * must show a refusal left no trace compare the stored records before and after. The last ones
 * spoil, stall, stop and restart the server through its rules.
 */
#include "sandbox/backend/credentials.h"
#include "support/test_backend.h"
#include "support/test_pictures.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <future>
#include <thread>

namespace velmora::test {
namespace {

using Json = nlohmann::json;
using Ids = std::vector<std::string>;

struct Answer {
    /// 0 when no whole reply arrived.
    long Status = 0;
    // May hold part of a body while Status is 0, as bytes are kept as they arrive.
    std::string Text;

    // Throws when the text is not JSON, so a lost reply fails the test here.
    Json Body() const { return Json::parse(Text); }
};

/// A client that shares nothing with the module's own.
Answer Fetch(const std::string& method, const std::string& url, const std::string& token = {},
             const std::string& body = {}, const std::string& contentType = "application/json") {
    // The handle frees itself on return, but the header list does not: curl keeps just a pointer
    // to it, so it is freed by hand once the transfer is over.
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    if (!token.empty())
        headers = curl_slist_append(headers, ("Authorization: Bearer " + token).c_str());
    Answer answer;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Without this curl resolves dot segments itself, and "pictures/../seed.json" would leave as
    // "seed.json", never testing the server's own check.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (method != "GET") {
        // The explicit size lets a body contain zero bytes, as a PNG does; otherwise curl would
        // stop at the first one. The data is not copied, which is fine because body outlives the
        // transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.Text);
    // The plus turns the lambda into a plain function pointer, which a variadic C function needs.
    // Returning anything but the size received would make curl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* text) {
            static_cast<std::string*>(text)->append(data, size);
            return size;
        });
    // The status is read only after a complete transfer, so a reply cut off after its status line
    // still counts as 0.
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.Status);
    curl_slist_free_all(headers);
    return answer;
}

// Keeps the order of the records, which the paging and sorting tests rely on. A null value gives
// an empty list, so a reply without the expected member shows up as a mismatch.
Ids IdsOf(const Json& records) {
    Ids ids;
    for (const Json& record : records)
        ids.push_back(record["id"]);
    return ids;
}

class BackendServer : public testing::Test {
protected:
    // The path has no leading slash. The token is asked for on each call, so one renewed in
    // between is picked up.
    Answer Ask(const std::string& method, const std::string& path, const std::string& body = {},
               const std::string& user = "ann") {
        return Fetch(method, Backend.Url() + "/" + path, Backend.Token(user), body);
    }

    Answer Purchase(int sequence) {
        return Ask("POST", Room + "/space/purchase", Json{{"spaceSequence", sequence}}.dump());
    }

    const std::string Room = "avatars/api/gallery-instances/room";
    // The values are chosen to tell the cases apart. The gold, 450, pays for two spaces at 200 and
    // not a third. The three oak items differ in one respect each: oak-2 is unseen and dated,
    // oak-3 costs 50 instead of the template's 5. The clocks category has no item, and Bob's
    // sneaker has a slash in its id, which must be escaped in a path.
    TestBackend Backend{
        Seed()
            .Picture("oak.png", engine::Picture(2, 2, RedPixel))
            .Category(R"({"id": "shelves", "name": "SHELVES"})")
            .Category(R"({"id": "plants", "name": "PLANTS"})")
            .Category(R"({"id": "clocks", "name": "CLOCKS"})")
            .Template(R"({"id": "oak", "categoryId": "shelves", "brand": "Nord", "basePrice": 5,
                          "imageUrl": "{backend}/pictures/oak.png",
                          "avatarItemGalleryProperties": {"type": 16, "maskImageUrl": "{backend}/pictures/oak.png"}})")
            .Template(R"({"id": "fern", "categoryId": "plants"})")
            .Player("ann", R"({"goldVelmorasTotal": 450})")
            .Item("ann", R"({"id": "oak-1", "templateId": "oak"})")
            .Item("ann", R"({"id": "oak-2", "templateId": "oak", "updatedAt": "2025-01-01T00:00:00Z", "unseen": true})")
            .Item("ann", R"({"id": "oak-3", "templateId": "oak", "basePrice": 50})")
            .Item("ann", R"({"id": "fern-1", "templateId": "fern"})")
            .Sneakers("ann", 5)
            .Gallery("ann", R"({"id": "room", "configuration": {"isEmpty": false},
                                "items": [{"itemId": "oak-1", "properties": {"sortingOrder": 7}}]})")
            .Sneaker("bob", R"({"id": "a/b"})")};
};

// The gallery's item was seeded with an id and one property; picture and template come from the
// item it names. Configuration and properties are served as JSON text, so they are compared as
// strings, where spacing and key order count: the template's properties come first, then the
// gallery's own sortingOrder.
TEST_F(BackendServer, CompletesTheSeedsRecords) {
    const Json list = Ask("GET", "avatars/api/users/ann/gallery-instances", "", "bob").Body();
    EXPECT_EQ(list["metadata"]["defaultSpaceSize"]["width"], 15);
    EXPECT_EQ(list["instances"][0]["ownerId"], "ann");
    EXPECT_EQ(list["instances"][0]["configuration"], R"({"isEmpty":false})");
    const Json item = list["instances"][0]["items"][0];
    EXPECT_EQ(item["imageUrl"], Backend.PictureUrl("oak.png"));
    EXPECT_EQ(item["templateIdentifier"], "oak");
    EXPECT_EQ(item["properties"],
              R"({"type":16,"maskImageUrl":")" + Backend.PictureUrl("oak.png") + R"(","sortingOrder":7})");

    const Json mine = Ask("GET", "avatars/api/users/me/avatar_item_categories").Body()["avatarItemCategories"];
    // Clocks is left out because Ann owns nothing in it, though the general list below still
    // counts all three.
    EXPECT_EQ(IdsOf(mine), (Ids{"shelves", "plants"}));
    EXPECT_EQ(mine[0]["itemCount"], 3);
    EXPECT_EQ(Ask("GET", "avatars/api/avatar_item_categories").Body()["avatarItemCategories"].size(), 3u);
}

TEST(BackendSeed, AFaultIsNamed) {
    // Both calls start numbering at 1, so the second repeats the id of the first.
    EXPECT_THAT([] { TestBackend(Seed().Sneakers("ann", 1).Sneakers("ann", 1)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"ann-sneaker-1\" is there twice")));
}

TEST_F(BackendServer, RefusesWithAReasonAndChangesNothing) {
    const std::string before = Backend.Stored("gallery", "room");
    const std::string shelf = "avatars/api/users/me/shelf/avatar_items";
    // Rows that name no user are sent as Ann, the owner, so their refusal is due to the request
    // and not to her rights. Among them are a well-formed body nested 9999 deep, a configuration
    // sent as an object although it is served as text, and an attempt to read Bob's sneaker as one
    // of her own.
    const struct {
        long Status;
        std::string Method, Path, Body, User = "ann";
    } cases[] = {
        {403, "PUT", Room, R"({"items": []})", "bob"},
        {403, "POST", Room + "/space/purchase", R"({"spaceSequence": 1})", "bob"},
        {400, "PUT", Room, "{"},
        {400, "PUT", Room, R"({"items": null})"},
        {400, "PUT", Room, R"({"items": [], "configuration": {}})"},
        {400, "PUT", Room, R"({"items": [{"a": )" + std::string(9999, '[') + std::string(9999, ']') + "}]}"},
        {404, "PUT", Room + "x", R"({"items": []})"},
        {405, "DELETE", Room},
        {400, "POST", Room + "/space/purchase", R"({"spaceSequence": "1"})"},
        {400, "POST", shelf + "?page=0&size=0", "{}"},
        {400, "POST", shelf + "?page=-1&size=5", "{}"},
        {400, "POST", shelf + "?page=0&size=5", R"({"categories": [1]})"},
        {400, "GET", "marketplace/api/users/me/sneakers?pageSize=2&afterId=none"},
        {404, "GET", "marketplace/api/users/me/sneakers/a%2Fb"},
        {404, "GET", "friends/api/player/nobody"},
        {400, "POST", "media-provider/api/images/upload/gallery", "{}"},
        {404, "POST", "friends/api/channel", R"({"id": "none", "type": "livestream"})"},
        {403, "POST", "v1/accounts:signInWithPassword?key=guess", "{}"},
        {400, "GET", "pictures/../seed.json"},
        {400, "GET", "uploads/..%2Fsecret"},
        {404, "GET", "pictures/none.png"},
    };
    for (const auto& [status, method, path, body, user] : cases) {
        const Answer answer = Ask(method, path, body, user);
        EXPECT_EQ(answer.Status, status) << method << " " << path;
        // A reply without the member yields null here, so the check fails with the path named
        // instead of throwing.
        EXPECT_TRUE(answer.Body()["error"].is_string()) << method << " " << path;
    }
    // One comparison after the loop covers every row, since any write that slipped through would
    // still show.
    EXPECT_EQ(Backend.Stored("gallery", "room"), before);
}

TEST_F(BackendServer, KeepsAGalleryToTheSneakersOfItsOwner) {
    const std::string galleries = "avatars/api/gallery-instances";
    // The gallery alone would not reveal a new one made by a refused POST, so all of Ann's are
    // compared as well.
    const std::string before = Backend.Stored("gallery", "room"), all = Backend.StoredOf("gallery", "ann");
    // A foreign sneaker is refused without a type, behind a valid item, under another type, and in
    // a new gallery. An id that nobody has gets the same answer, even next to a sneaker Ann does
    // own.
    const struct {
        std::string Method, Path, Items;
    } foreign[] = {
        {"PUT", Room, R"([{"itemId": "a/b"}])"},
        {"PUT", Room, R"([{"itemId": "oak-1"}, {"itemId": "a/b", "type": "GALLERY_ITEM"}])"},
        {"PUT", Room, R"([{"itemId": "ann-sneaker-1", "type": "SNEAKER"}, {"itemId": "gone", "type": "SNEAKER"}])"},
        {"POST", galleries, R"([{"itemId": "a/b", "type": "SNEAKER"}])"},
    };
    for (const auto& [method, path, items] : foreign) {
        const Answer answer = Ask(method, path, R"({"items": )" + items + "}");
        EXPECT_EQ(answer.Status, 403) << items;
        EXPECT_THAT(answer.Body()["error"].get<std::string>(), testing::HasSubstr("is not one of the gallery owner's"))
            << items;
    }
    EXPECT_EQ(Backend.Stored("gallery", "room"), before);
    EXPECT_EQ(Backend.StoredOf("gallery", "ann"), all);

    // The same kinds of entry pass once they are Ann's, so the refusals above are about ownership
    // and not about the shape of the body.
    const std::string own = R"({"items": [{"itemId": "ann-sneaker-2", "type": "SNEAKER"}, {"itemId": "oak-2"}]})";
    EXPECT_EQ(Ask("PUT", Room, own).Status, 200);
    EXPECT_EQ(Ask("POST", galleries, own).Status, 201);
}

TEST_F(BackendServer, TakesOnlyValidTokens) {
    // The token to be expired has to be fetched before Expire, because the one fetched afterwards
    // is valid again.
    const std::string me = Backend.Url() + "/friends/api/player/me", expired = Backend.Token("ann");
    Backend.Keys().Expire("ann");
    const std::string ann = Backend.Token("ann"), bob = Backend.Token("bob");
    // Joins Ann's first part to the rest of Bob's token. Both halves are genuine, so this passes
    // only if the server ties them together.
    const std::string forged = ann.substr(0, ann.find('.')) + bob.substr(bob.find('.'));
    for (const std::string& token : {std::string(), std::string("x"), expired, forged})
        EXPECT_EQ(Fetch("GET", me, token).Status, 401) << token;
    EXPECT_EQ(Fetch("GET", me, ann).Body()["id"], "ann");
}

TEST_F(BackendServer, PagesSneakersAndShelfItems) {
    const std::string sneakers = "marketplace/api/users/me/sneakers?pageSize=2";
    EXPECT_EQ(IdsOf(Ask("GET", sneakers).Body()), (Ids{"ann-sneaker-1", "ann-sneaker-2"}));
    // The record named by afterId is not repeated: after 4 of 5 comes just 5, and after 5 an empty
    // list rather than an error.
    EXPECT_EQ(IdsOf(Ask("GET", sneakers + "&afterId=ann-sneaker-4").Body()), Ids{"ann-sneaker-5"});
    EXPECT_EQ(Ask("GET", sneakers + "&afterId=ann-sneaker-5").Text, "[]");
    // The escaped slash stays part of the id, while the one at the end is ignored.
    EXPECT_EQ(Ask("GET", "marketplace/api/users/bob/sneakers/a%2Fb/").Body()["id"], "a/b");

    const auto shelf = [&](const std::string& query, const std::string& filter) {
        const std::string path = "avatars/api/users/me/shelf/avatar_items?sort=updatedAt%2CDESC&" + query;
        return IdsOf(Ask("POST", path, filter).Body()["items"]);
    };
    const std::string shelves = R"({"categories": ["SHELVES"], "avatarItemType": "GALLERY", "showUnseen": true})";
    // oak-2 has the latest date and so leads; the page size of 2 leaves oak-3 for page 1.
    EXPECT_EQ(shelf("page=0&size=2", shelves), (Ids{"oak-2", "oak-1"}));
    EXPECT_EQ(shelf("page=1&size=2", shelves), Ids{"oak-3"});
    // The range of 0 to 10 drops oak-3 at 50. oak-2 costs 5 and would fit, but it is unseen and
    // this filter does not ask for unseen items.
    const std::string cheap = R"({"brands": ["Nord"], "price": {"minPrice": 0, "maxPrice": 10}})";
    EXPECT_EQ(shelf("page=0&size=9", cheap), Ids{"oak-1"});

    // Bob's call succeeds yet leaves Ann's item unseen; her own call below is what brings oak-2
    // into the cheap list.
    EXPECT_EQ(Ask("POST", "avatars/api/unseen_avatar_items", R"({"avatarItemIds": ["oak-2"]})", "bob").Status, 204);
    EXPECT_EQ(Ask("GET", "avatars/api/users/me/unseen_avatar_items").Text, R"({"items":["oak-2"]})");
    Ask("POST", "avatars/api/unseen_avatar_items", R"({"avatarItemIds": ["oak-2"]})");
    EXPECT_EQ(shelf("page=0&size=9", cheap), (Ids{"oak-2", "oak-1"}));
}

TEST_F(BackendServer, DebitsEachSpaceOnce) {
    EXPECT_EQ(Purchase(1).Status, 200);
    // A repeat is a conflict and costs nothing: 450 - 200 - 200 = 50, which is too little for the
    // third.
    EXPECT_EQ(Purchase(1).Status, 409);
    EXPECT_EQ(Purchase(2).Status, 200);
    EXPECT_EQ(Purchase(3).Status, 402);
    EXPECT_EQ(Ask("GET", "friends/api/player/me").Body()["goldVelmorasTotal"], 50);
    // The count sent by the client is ignored in favour of the two spaces paid for.
    EXPECT_EQ(Ask("PUT", Room, R"({"items": [], "currentSpaceCount": 9})").Body()["currentSpaceCount"], 2);
}

TEST(BackendLimits, RefusesASpaceBeyondTheLimitWhateverTheGold) {
    TestBackend backend(Seed()
                            .Metadata(R"({"maxAddSpaceCount": 1})")
                            .Player("ann", R"({"goldVelmorasTotal": 1000})")
                            .Gallery("ann", R"({"id": "room"})"));
    const auto buy = [&](int sequence) {
        return Fetch("POST", backend.Url() + "/avatars/api/gallery-instances/room/space/purchase", backend.Token("ann"),
                     Json{{"spaceSequence", sequence}}.dump())
            .Status;
    };
    EXPECT_EQ(buy(1), 200);
    // 800 gold would pay for it, so the limit alone refuses, with 409 and not the 402 for missing
    // gold.
    EXPECT_EQ(buy(2), 409);
    EXPECT_EQ(Json::parse(backend.Stored("player", "ann"))["goldVelmorasTotal"], 800);
}

TEST_F(BackendServer, SavedGalleriesAndTheirPicturesOutliveAChangeOfPort) {
    const std::string png = Fetch("GET", Backend.PictureUrl("oak.png")).Text, token = Backend.Token("bob");
    // The form is written by hand, so each line break must be CRLF and the boundary must match the
    // one in the content type.
    const Json image = Fetch("POST", Backend.Url() + "/media-provider/api/images/upload/gallery", token,
                             "--x\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
                             "Content-Type: image/png\r\n\r\n" +
                                 png + "\r\n--x--\r\n",
                             "multipart/form-data; boundary=x")
                           .Body();
    const Json properties = {{"maskImageUrl", Backend.PictureUrl("oak.png")}};
    // The innermost braces are a key and its value, the next pair makes them an object and the
    // outer pair a list of one. The properties go in as text, so the picture's address sits inside
    // a string within the JSON.
    const Json body = {{"items", {{{"properties", properties.dump()}}}}, {"previewImageUrl", image["publicUrl"]}};
    const std::string id = Ask("POST", "avatars/api/gallery-instances", body.dump(), "bob").Body()["id"];

    const std::string oldUrl = Backend.Url();
    Backend.RestartOnAnotherPort();
    // On the same port the old addresses would still work and the checks below would prove
    // nothing.
    ASSERT_NE(Backend.Url(), oldUrl);

    // The addresses are taken from the reply, not from before the restart, so they must carry the
    // new port even inside the properties text. Bob's earlier token is still accepted.
    const Json gallery = Fetch("GET", Backend.Url() + "/avatars/api/gallery-instances/" + id, token).Body();
    EXPECT_EQ(Fetch("GET", gallery["previewImageUrl"]).Text, png);
    EXPECT_EQ(Fetch("GET", Json::parse(gallery["items"][0]["properties"].get<std::string>())["maskImageUrl"]).Text,
              png);
}

TEST_F(BackendServer, VisitorsShareAChannelWithTokensOfTheirOwn) {
    const std::string path = "friends/api/channel?channelWithToken=true";
    const std::string body = R"({"id": "room", "type": "livestream"})";
    const Json bob = Ask("POST", path, body, "bob").Body(), ann = Ask("POST", path, body).Body();
    EXPECT_EQ(bob["channelId"], ann["channelId"]);
    EXPECT_NE(bob["token"], ann["token"]);
    // The token can be worked out again from user and channel, so equal input gives an equal
    // token.
    EXPECT_EQ(bob["token"], Backend.Keys().ChannelToken("bob", bob["channelId"]));
}

TEST_F(BackendServer, RulesSpoilTheChosenRequests) {
    // Only matching requests are counted: the player request in between does not use up the second
    // turn, and the third gallery request is served normally.
    Backend.On("GET gallery-instances").Nth(2).Answer(503);
    EXPECT_EQ(Ask("GET", Room).Status, 200);
    EXPECT_EQ(Ask("GET", "friends/api/player/me").Status, 200);
    EXPECT_EQ(Ask("GET", Room).Status, 503);
    EXPECT_EQ(Ask("GET", Room).Status, 200);

    // In both cases the client sees no whole reply. After Cut the purchase has nevertheless been
    // stored, so a client cannot take a lost reply as a sign that nothing happened.
    Backend.On("purchase").Once().Drop();
    EXPECT_EQ(Purchase(1).Status, 0);
    Backend.On("purchase").Once().Cut();
    EXPECT_EQ(Purchase(1).Status, 0);
    EXPECT_EQ(Json::parse(Backend.Stored("gallery", "room"))["currentSpaceCount"], 1);
    // Spoiled requests are counted like any others.
    EXPECT_EQ(Backend.Count("POST purchase"), 2);

    // With no Once, the rule lasts until Heal.
    Backend.On("").Junk();
    EXPECT_FALSE(Json::accept(Ask("GET", Room).Text));
    Backend.Heal();
    EXPECT_EQ(Ask("GET", Room).Body()["id"], "room");
}

TEST_F(BackendServer, AStalledRequestWaitsForItsReleaseOrTheServersEnd) {
    const std::string url = Backend.PictureUrl("oak.png");
    const auto fetchHeldBy = [&](TestBackend::Rule& rule) {
        auto answer = std::async(std::launch::async, [&] { return Fetch("GET", url).Status; });
        // Waits until the request has reached the server; without this the checks could run before
        // anything is held. The loop has no time limit, so a request that never matches the rule
        // hangs the test.
        while (rule.Hits() == 0)
            std::this_thread::yield();
        return answer;
    };

    auto& stall = Backend.On("oak.png").Stall();
    auto held = fetchHeldBy(stall);
    // Other requests are served while one is held, so a stall blocks only its own.
    EXPECT_EQ(Ask("GET", Room).Status, 200);
    // A wait of zero only looks: timeout means that the reply is still outstanding.
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    stall.Release();
    EXPECT_EQ(held.get(), 200);

    // The earlier future was emptied by get, so it can be assigned again. Once uses the rule up on
    // this request, and the fetch after the restart is not held.
    held = fetchHeldBy(Backend.On("oak.png").Once().Stall());
    // Stopping has to end the held request instead of waiting for a release that never comes.
    Backend.Stop();
    EXPECT_EQ(held.get(), 0);
    EXPECT_EQ(Fetch("GET", url).Status, 0);
    Backend.Restart();
    // The old address works again, so a plain restart keeps the port.
    EXPECT_EQ(Fetch("GET", url).Status, 200);
}

} // namespace
} // namespace velmora::test
