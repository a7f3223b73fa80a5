/*
 * Brings the backend up and lets its host look inside it. The constructor makes the site, seeds
 * it, has the services add their routes and lets requests in last. The queries read the site's
 * store and keys and hand records out as JSON text, so callers need no type of the store.
 */
#include "server.h"

#include "seed.h"
#include "site.h"

namespace velmora::sandbox {

Server::Server(const ServerOptions& options) : _http(options.Port, options.KeepAlive) {
    create_directories(options.DataFolder);
    // Url() takes the port from _http, which the initializer list has already constructed.
    _site = std::make_unique<Site>(Url(), options.DataFolder, options.SeedFolder);
    SeedOnce(*_site);
    // Mounted before Serve, so the first request already finds the routes in place.
    for (const auto mount : {MountGalleries, MountCatalogue, MountPlayers, MountMedia, MountChannels, MountChat})
        mount(*_site);

    const Handler answer = [this](const Request& request) { return _site->Routes.Answer(request); };
    // An empty Intercept tests false, and the request then goes straight to the router.
    _http.Serve([answer, intercept = options.Intercept](const Request& request) {
        return intercept ? intercept(request, answer) : answer(request);
    });
}

Server::~Server() {
    // Before the connections are closed and waited for: the chat's streams wait for this signal.
    _site->ChatEvents.Close();
}

int Server::Port() const {
    return _http.Port();
}

std::string Server::Url() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

std::string Server::ChatUrl() const {
    return Url() + "/chat";
}

Credentials& Server::Keys() {
    return _site->Keys;
}

// Revokes first: a stream woken by the signal then finds its token already gone.
void Server::RevokeChatTokens(const std::string& userId) {
    _site->Keys.RevokeChannelTokens(userId);
    _site->ChatEvents.Raise();
}

std::string Server::Connection() const {
    const Credentials& keys = _site->Keys;
    Json users = Json::array();
    for (const Json& player : _site->Store.All("player")) {
        const std::string id = Text(player, "id");
        Json newest;
        // Picks the newest gallery. The times are compared as text, which works as long as they
        // sort alphabetically in order of time; on a tie the gallery listed first stays.
        for (const Json& gallery : _site->Store.All("gallery", id)) {
            if (newest.is_null() || Text(gallery, "createdAt") > Text(newest, "createdAt"))
                newest = gallery;
        }
        users.push_back({{"id", id},
                         {"name", Member(player, "shortName")},
                         {"token", keys.UserToken(id)},
                         {"password", keys.Password(id)},
                         {"galleryId", Member(newest, "id")}});
    }
    const Json connection = {{"url", Url()},
                             {"chatUrl", ChatUrl()},
                             {"chatKey", keys.ChatKey()},
                             {"signInKey", keys.SignInKey()},
                             {"users", users}};
    return connection.dump(2) + "\n";
}

std::optional<std::string> Server::Record(const std::string& kind, const std::string& id) const {
    const auto record = _site->Store.Find(kind, id);
    return record ? std::optional(record->dump()) : std::nullopt;
}

std::string Server::RecordsOf(const std::string& kind, const std::string& owner) const {
    return _site->Store.All(kind, owner).dump();
}

} // namespace velmora::sandbox
