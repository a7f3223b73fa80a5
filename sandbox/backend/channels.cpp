#include "site.h"

namespace velmora::sandbox {

void MountChannels(Site& site) {
    site.Storage.Run("CREATE TABLE IF NOT EXISTS channels (id TEXT PRIMARY KEY, creator TEXT)");
    site.Storage.Run("CREATE TABLE IF NOT EXISTS channel_members (channel TEXT, user TEXT, UNIQUE (channel, user))");

    site.ForPlayers("POST friends/api/channel", [&site](const Call& call) {
        const Json body = BodyOf(call.Http);
        Require(Member(body, "id").is_string(), "\"id\" must be a gallery's id");
        Require(Text(body, "type") == "livestream", "\"type\" must be \"livestream\"");
        // Whoever asks first, the gallery's owner counts as the creator: the chat takes its title from them.
        const Json gallery = site.Store.Get("gallery", Text(body, "id"));
        const std::string channel = "livestream-" + Text(gallery, "id");
        site.Storage.Run("INSERT OR IGNORE INTO channels VALUES (?, ?)", {channel, Text(gallery, "ownerId")});
        site.Storage.Run("INSERT OR IGNORE INTO channel_members VALUES (?, ?)", {channel, call.UserId});
        // A member who asks again is told of as updated: the user's record may have changed meanwhile.
        const bool isNew = site.Storage.Run("SELECT changes()")[0][0] != "0";
        AddChatEvent(site, channel, isNew ? "member.added" : "member.updated",
                     {{"channel", channel}, {"user", ChatUserOf(site, call.UserId)}});
        return Reply({{"token", site.Keys.ChannelToken(call.UserId, channel)}, {"channelId", channel}});
    });
}

} // namespace velmora::sandbox
