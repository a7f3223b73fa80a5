/*
 * Starts a backend from a fixed seed and ties the REST client to it for the tests that derive from
 * this fixture. Members are built in the order of the header: the backend, then the settings, then
 * the client, whose binding takes the address of the settings. The data manager is spawned last,
 * once the container has the bindings. No player is signed in until a test posts a token message.
 */
#include "client_fixture.h"

#include "bridge/flutter_dto.h"
#include "core/assets/scriptable_string.h"
#include "support/test_pictures.h"

namespace velmora::test {
namespace {

Seed ClientSeed() {
    Seed seed;
    seed.Picture("red.png", engine::Picture(4, 2, RedPixel))
        .Category(R"({"id": "shelves", "name": "SHELVES"})")
        .Category(R"({"id": "clocks", "name": "CLOCKS"})")
        .Template(R"({"id": "oak", "categoryId": "shelves", "imageUrl": "{backend}/pictures/red.png"})")
        .Player("ann", R"({"goldVelmorasTotal": 500})")
        .Item("ann", R"({"id": "oak-1", "templateId": "oak", "unseen": true})")
        .Item("ann", R"({"id": "oak-2", "templateId": "oak", "status": "IN_GALLERY"})")
        .Gallery("ann", R"({"id": "room"})")
        .Sneaker("bob", R"({"id": "a/b c"})")
        .Sneakers("cem", 40)
        .Sneakers("ann", 19)
        .Sneaker("ann", R"({"id": "last of page&1", "isNFT": true})");
    // With the 19 and the one above, "ann" has 19 + 1 + 25 = 45, in pages of 20, 20 and 5. The
    // first page ends with "last of page&1".
    for (int number = 21; number <= 45; ++number)
        seed.Sneaker("ann", fmt::format(R"({{"id": "ann-sneaker-{}"}})", number));
    return seed;
}

} // namespace

ClientFixture::ClientFixture() : Backend(ClientSeed()), Rest(BindRest()) {
    Spawn(R"({"use": "config/data/data_manager"})");
}

RestService& ClientFixture::BindRest() {
    using engine::LoadAsset;
    Container().Bind<ApiConfig>().FromInstance(&Api);
    Container().Bind<ScriptableString>().FromInstance(LoadAsset<ScriptableString>("config/data/token")).WithId("Token");
    Container()
        .Bind<ScriptableString>()
        .FromInstance(LoadAsset<ScriptableString>("config/data/base_url"))
        .WithId("BaseURL");
    Container().Bind<IRestService, RestService>().To<RestService>();
    return Resolve<RestService>();
}

void ClientFixture::SendToken(const std::string& token, const std::string& userId, const std::string& url) {
    // An empty address goes out as no address, which leaves the one received before in force.
    PostFromHost(engine::WriteJson(FlutterTokenData({token, userId, url.empty() ? std::nullopt : std::optional(url)})));
}

void ClientFixture::Connect() {
    SignIn();
    Await(Rest.SendAsync(engine::HttpMethod::Get, Api.PlayerEndpoint, {}, {}, {}));
}

} // namespace velmora::test
