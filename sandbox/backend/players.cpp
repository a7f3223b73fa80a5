#include "site.h"

#include <algorithm>

namespace velmora::sandbox {
namespace {

Response SneakerPage(const Site& site, const Call& call) {
    const size_t size = WholeParameter(call.Http, "pageSize", 1);
    const Json sneakers = site.Store.All("sneaker", site.NamedPlayer(call));
    auto next = sneakers.begin();
    if (call.Http.Query.contains("afterId")) {
        const std::string after = call.Http.Parameter("afterId");
        next = std::find_if(next, sneakers.end(), [&](const Json& sneaker) { return Text(sneaker, "id") == after; });
        Require(next != sneakers.end(), "\"afterId\" names none of the player's sneakers");
        ++next;
    }
    Json page = Json::array();
    while (next != sneakers.end() && page.size() < size)
        page.push_back(*next++);
    return Reply(page);
}

Response SignIn(const Site& site, const Request& request) {
    if (!Credentials::Match(request.Parameter("key"), site.Keys.SignInKey()))
        throw Refusal(403, "The key is not valid");
    const Json body = BodyOf(request);
    const std::string email = Text(body, "email"), userId = email.substr(0, email.rfind('@'));
    if (email != userId + "@velmora.test" || !Credentials::Match(Text(body, "password"), site.Keys.Password(userId)))
        throw Refusal(401, "The address or the password is wrong");
    return Reply({{"email", email},
                  {"idToken", site.Keys.UserToken(userId)},
                  {"refreshToken", RandomId()},
                  {"localId", userId},
                  {"expiresIn", 3600}});
}

} // namespace

void MountPlayers(Site& site) {
    site.ForPlayers("GET friends/api/player/*",
                    [&site](const Call& call) { return Reply(site.Store.Get("player", site.NamedPlayer(call))); });
    site.ForPlayers("GET marketplace/api/users/*/sneakers",
                    [&site](const Call& call) { return SneakerPage(site, call); });
    site.ForPlayers("GET marketplace/api/users/*/sneakers/*", [&site](const Call& call) {
        return Reply(site.Store.Get("sneaker", call.Arguments[1], site.NamedPlayer(call)));
    });
    site.Routes.Add("POST v1/accounts:signInWithPassword",
                    [&site](const Request& request, const Router::Arguments&) { return SignIn(site, request); });
}

} // namespace velmora::sandbox
