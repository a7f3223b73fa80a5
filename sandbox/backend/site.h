#pragma once

#include "change_signal.h"
#include "credentials.h"
#include "database.h"
#include "records.h"
#include "router.h"

#include <filesystem>
#include <functional>
#include <string>

namespace velmora::sandbox {

/// A request by a signed-in player.
struct Call {
    const Request& Http;
    const Router::Arguments& Arguments;
    std::string UserId;
};

/// What the services of one server share. A service is a `Mount…` function that adds its routes to it.
struct Site {
    Site(std::string url, std::filesystem::path dataFolder, std::filesystem::path seedFolder);

    /// Adds a route that needs a bearer token and runs in one transaction.
    void ForPlayers(const std::string& pattern, std::function<Response(const Call&)> route);
    /// The id of the player whom the call's first argument names, which may be "me"; 404 for an unknown one.
    std::string NamedPlayer(const Call& call) const;

    const std::string Url;
    const std::filesystem::path DataFolder, SeedFolder;
    Database Storage;
    Records Store;
    Credentials Keys;
    Router Routes;
    /// Raised by every new chat event.
    ChangeSignal ChatEvents;
};

void MountGalleries(Site& site);
void MountCatalogue(Site& site);
/// Player records, sneakers and the development sign-in.
void MountPlayers(Site& site);
void MountMedia(Site& site);
/// Makes chat channels and hands out their tokens. Owns the tables `channels` and `channel_members`.
void MountChannels(Site& site);
/// The chat service below "chat/": its users are the players, its channels and members those of `MountChannels`.
void MountChat(Site& site);

/// Stores an event of the channel for the streams of its watchers. Inside the transaction of the change.
void AddChatEvent(Site& site, const std::string& channel, const std::string& type, const Json& data);
/// A player as the chat shows them.
Json ChatUserOf(const Site& site, const std::string& userId);

} // namespace velmora::sandbox
