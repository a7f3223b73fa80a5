/*
 * Sets up what the services share and wraps player routes in authentication and a transaction.
 */
#include "site.h"

namespace velmora::sandbox {

// The later members are built from the members DataFolder, Url and Storage, not from the
// moved-from parameters, so those must stay declared first.
Site::Site(std::string url, std::filesystem::path dataFolder, std::filesystem::path seedFolder)
    : Url(std::move(url)), DataFolder(std::move(dataFolder)), SeedFolder(std::move(seedFolder)),
      Storage(DataFolder / "backend.sqlite"), Store(Storage, Url), Keys(Storage, DataFolder / "secret") {}

void Site::ForPlayers(const std::string& pattern, std::function<Response(const Call&)> route) {
    Routes.Add(pattern, [this, route = std::move(route)](const Request& request, const Router::Arguments& arguments) {
        // Covers the token lookup as well as the route. A route that throws skips the commit.
        Database::Transaction transaction(Storage);
        const auto userId = Keys.UserOf(request.Bearer());
        if (!userId)
            throw Refusal(401, "The bearer token is missing or not valid");
        Response response = route({request, arguments, *userId});
        transaction.Commit();
        return response;
    });
}

std::string Site::NamedPlayer(const Call& call) const {
    return call.Arguments[0] == "me" ? call.UserId : Text(Store.Get("player", call.Arguments[0]), "id");
}

} // namespace velmora::sandbox
