/*
 * Serves the chat's HTTP routes and its live event stream from the site's SQLite tables. A request
 * passes the key and token checks in `ForChat`, runs its route inside one transaction, and is
 * answered with records that a `Renderer` builds. A route that changes something others can see
 * also writes a row with `AddChatEvent`, which wakes the open streams. Each stream then reads the
 * rows past its own position for its channel. A client gets its starting position from the cursor
 * that the connect and query routes return, so it should open the stream from there.
 */
#include "site.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>

namespace velmora::sandbox {
namespace {

/// What a query holds of each channel, newest last.
constexpr int MostMessages = 1000;
constexpr int MostLatestReactions = 25;
// Counted in bytes, not letters: 2000 two-byte letters already fill it.
constexpr size_t LongestText = 4000;
// The most rows that a stream reads in one query; `EventStream` takes a full batch as a sign that
// more may wait.
constexpr int EventsAtOnce = 200;
/// Well within the time after which a client takes a silent stream for dead.
constexpr auto KeepAliveInterval = std::chrono::seconds(10);

/// A request of a chat user. The token is the one that the backend gave the user for one channel, and it is good for
/// that channel alone.
struct ChatCall {
    // Both references point into the request being served, so they hold only while the route runs.
    // Anything that lives longer, such as the event stream, must copy what it needs.
    const Request& Http;
    const Router::Arguments& Arguments;
    std::string UserId, ChannelId;
};

// Finds the channel by making the user's token for one channel after another and comparing, since
// a token does not name its channel. None means that the user, the token or the pair does not fit,
// and the caller cannot tell which.
std::optional<std::string> ChannelOfToken(Site& site, const std::string& userId, const std::string& token) {
    if (userId.empty() || token.empty())
        return std::nullopt;
    for (const Database::Row& channel : site.Storage.Run("SELECT id FROM channels")) {
        if (Credentials::Match(token, site.Keys.ChannelToken(userId, channel[0])))
            return channel[0];
    }
    return std::nullopt;
}

/// Adds a route below "chat/" that needs the service key and a channel token, and runs in one transaction.
void ForChat(Site& site, const std::string& pattern, std::function<Response(const ChatCall&)> route) {
    // The method stays in front and the prefix goes before the path: "POST connect" becomes "POST
    // chat/connect". A pattern therefore needs exactly one space, after its method.
    const size_t space = pattern.find(' ');
    site.Routes.Add(pattern.substr(0, space) + " chat/" + pattern.substr(space + 1),
                    [&site, route = std::move(route)](const Request& request, const Router::Arguments& arguments) {
                        // Opened before the checks, so the token lookup and the route see one
                        // state of the database, and no other thread's statement comes between
                        // those of the route.
                        Database::Transaction transaction(site.Storage);
                        if (!Credentials::Match(request.Header("x-chat-key"), site.Keys.ChatKey()))
                            throw Refusal(401, "The service key is missing or wrong");
                        const std::string userId = request.Header("x-chat-user");
                        const auto channel = ChannelOfToken(site, userId, request.Bearer());
                        if (!channel)
                            throw Refusal(401, "The token is missing, or not this user's");
                        // A route that throws never reaches the commit, so its changes and the
                        // events it added are undone together.
                        Response response = route({request, arguments, userId, *channel});
                        transaction.Commit();
                        return response;
                    });
}

/// The channel that the path names, which must be the token's.
const std::string& NamedChannel(const ChatCall& call) {
    // The first "*" of a route's path must stand for the channel wherever this is used. The result
    // refers into `call` and must not outlive it.
    if (call.Arguments[0] != call.ChannelId)
        throw Refusal(403, "The token is for another channel");
    return call.ChannelId;
}

// Accepts ASCII letters, digits, "-" and "_" only, so the size in bytes is also the number of
// characters. A null or a number is answered with false, which lets callers pass a member without
// checking its type first.
bool IsName(const Json& value, size_t longest) {
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    return !text.empty() && text.size() <= longest && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The highest event number over all channels, or "0" before the first event. Taken in the same
// transaction as the data it goes out with, it marks the point from which a stream continues that
// data without a gap.
std::string Cursor(Site& site) {
    return site.Storage.Run("SELECT coalesce(max(seq), 0) FROM chat_events")[0][0];
}

// Reads the leading digits and answers 0 when there are none or the number is too big: "12" and
// "12x" both give 12. A caller that must refuse such text has to compare the result with its
// input, as `EventStream` does.
uint64_t Number(const std::string& text) {
    uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// Renders records as the chat's wire shows them, each user once per request.
class Renderer {
public:
    explicit Renderer(const Site& site) : _site(site) {}

    // The reference stays good while further users are added, because a `std::map` does not move
    // its entries. A user's name and image are looked up once and then kept for the renderer's
    // life, so a renderer should not outlast its request.
    const Json& User(const std::string& id) {
        const auto found = _users.find(id);
        return found != _users.end() ? found->second : _users.emplace(id, ChatUserOf(_site, id)).first->second;
    }

    /// `viewer` also gets their own reactions.
    Json Message(Site& site, const std::string& id, const std::optional<std::string>& viewer = {}) {
        // Deleted messages are not left out here, since the route that deletes one still has to
        // show it blanked. Callers that must not show them filter first, as `NamedMessage` and
        // `ChannelOf` do.
        const auto rows = site.Storage.Run("SELECT user, text FROM chat_messages WHERE id = ?", {id});
        if (rows.empty())
            throw Refusal(404, "There is no such message");
        // One entry for each type, with the scores of all users added up: a "like" of 2 and one of
        // 3 give a score of 5. Types come in the order of their oldest reaction that is still
        // there.
        Json scores = Json::array(), latest = Json::array();
        for (const auto& score : site.Storage.Run("SELECT type, sum(score) FROM chat_reactions WHERE message = ? "
                                                  "GROUP BY type ORDER BY min(rowid)",
                                                  {id}))
            scores.push_back({{"type", score[0]}, {"score", Number(score[1])}});
        // Read newest first so that the limit cuts off the oldest, then walked backwards to put
        // the newest last. Of 30 reactions, the query returns the 30th down to the 6th and the
        // message shows the 6th up to the 30th.
        const auto newest = site.Storage.Run("SELECT type, score, user FROM chat_reactions WHERE message = ? "
                                             "ORDER BY rowid DESC LIMIT ?",
                                             {id, std::to_string(MostLatestReactions)});
        for (auto reaction = newest.rbegin(); reaction != newest.rend(); ++reaction)
            latest.push_back(Reaction((*reaction)[0], (*reaction)[1], (*reaction)[2]));
        Json message = {{"id", id},
                        {"text", rows[0][1]},
                        {"user", User(rows[0][0])},
                        {"reactionScores", scores},
                        {"latestReactions", latest}};
        // Events go to everybody who watches the channel, so they are rendered without a viewer
        // and lack "ownReactions". Only a reply to one user may carry it.
        if (viewer) {
            Json own = Json::array();
            for (const auto& reaction : site.Storage.Run(
                     "SELECT type, score FROM chat_reactions WHERE message = ? AND user = ? ORDER BY rowid",
                     {id, *viewer}))
                own.push_back(Reaction(reaction[0], reaction[1], *viewer));
            message["ownReactions"] = own;
        }
        return message;
    }

    Json Reaction(const std::string& type, const std::string& score, const std::string& user) {
        return {{"type", type}, {"score", Number(score)}, {"user", User(user)}};
    }

private:
    const Site& _site;
    std::map<std::string, Json> _users;
};

Json MutesOf(Site& site, const std::string& userId) {
    Renderer renderer(site);
    Json mutes = Json::array();
    for (const auto& mute : site.Storage.Run("SELECT target FROM chat_mutes WHERE user = ? ORDER BY rowid", {userId}))
        mutes.push_back(renderer.User(mute[0]));
    return mutes;
}

/// Another player, named by the body's "targetId".
std::string TargetOf(Site& site, const ChatCall& call) {
    // The name check comes first, so only a text of plain characters reaches the store. Naming
    // oneself is refused, which keeps a user from muting or flagging themselves.
    const Json body = BodyOf(call.Http);
    Require(IsName(Member(body, "targetId"), 128), "\"targetId\" must be a user's id");
    const std::string target = Text(body, "targetId");
    Require(target != call.UserId, "The target is the caller");
    return Text(site.Store.Get("player", target), "id");
}

// True when at least one value of "anyOf" fits, so an empty list matches nothing. For "members" a
// value is a user's id and fits when that user belongs to the channel; the caller combines several
// filters.
bool Matches(Site& site, const std::string& channel, const Json& filter) {
    Require(filter.is_object() && Member(filter, "anyOf").is_array(), "A filter needs \"field\" and \"anyOf\"");
    const std::string field = Text(filter, "field");
    Require(field == "id" || field == "members", "\"field\" must be \"id\" or \"members\"");
    for (const Json& value : Member(filter, "anyOf")) {
        Require(value.is_string(), "\"anyOf\" must hold texts");
        const std::string wanted = value.get<std::string>();
        if (field == "id" && wanted == channel)
            return true;
        if (field == "members" &&
            !site.Storage.Run("SELECT 1 FROM channel_members WHERE channel = ? AND user = ?", {channel, wanted})
                 .empty())
            return true;
    }
    return false;
}

// The channel must exist, because the creator is taken from the first row without a check. The
// token lookup in the same transaction has just found it. One renderer serves members and
// messages, so a user who wrote many messages is looked up once.
Json ChannelOf(Site& site, const std::string& channel, const std::string& viewer) {
    Renderer renderer(site);
    const std::string creator = site.Storage.Run("SELECT creator FROM channels WHERE id = ?", {channel})[0][0];
    Json members = Json::array(), messages = Json::array();
    for (const auto& member :
         site.Storage.Run("SELECT user FROM channel_members WHERE channel = ? ORDER BY rowid", {channel}))
        members.push_back(renderer.User(member[0]));
    // Like the latest reactions, read newest first for the limit and turned round below.
    const auto newest =
        site.Storage.Run("SELECT id FROM chat_messages WHERE channel = ? AND deleted = 0 ORDER BY rowid DESC LIMIT ?",
                         {channel, std::to_string(MostMessages)});
    for (auto message = newest.rbegin(); message != newest.rend(); ++message)
        messages.push_back(renderer.Message(site, (*message)[0], viewer));
    return {{"id", channel},
            {"createdBy", creator.empty() ? Json() : renderer.User(creator)},
            {"members", members},
            {"messages", messages}};
}

/// The message that the path names, which must be in the channel and not deleted.
std::string NamedMessage(Site& site, const ChatCall& call) {
    // Checks the channel before the message, so a token for another channel gets 403 whether or
    // not the message exists. The second "*" of the path must be the message's id.
    const std::string& channel = NamedChannel(call);
    if (site.Storage
            .Run("SELECT 1 FROM chat_messages WHERE id = ? AND channel = ? AND deleted = 0",
                 {call.Arguments[1], channel})
            .empty())
        throw Refusal(404, "There is no such message in the channel");
    return call.Arguments[1];
}

Response EventStream(Site& site, const ChatCall& call) {
    // The header wins over the parameter: a browser that reconnects repeats the first address,
    // with its old "after", but adds the id of the last event it got. Preferring the parameter
    // would send those events again.
    std::string after = call.Http.Header("last-event-id");
    if (after.empty())
        after = call.Http.Parameter("after");
    // Turning the number back into text and comparing refuses whatever `Number` would quietly
    // bend: "007" comes back as "7" and "12x" as "12". It is done here, while a refusal can still
    // be an ordinary reply.
    Require(!after.empty() && std::to_string(Number(after)) == after, "\"Last-Event-ID\" must be an event's id");
    Response response{.ContentType = "text/event-stream"};
    // Runs after the route has returned and its transaction has ended, hence the copies of the
    // user, channel and token. Were it run inside the transaction, the lock would keep every other
    // thread off the database for as long as the stream is open.
    response.Stream = [&site, user = call.UserId, channel = call.ChannelId, token = call.Http.Bearer(),
                       after](const Response::Writer& write) {
        std::string last = after;
        // The client counts the stream as working from its first byte.
        if (!write(": open\n\n"))
            return;
        while (true) {
            // Must be read before the query. An event raised after this line changes the number,
            // so the wait below does not sleep through it even if the query came too early to see
            // it. Read after the query, such an event could lie unnoticed until the next wake.
            const uint64_t generation = site.ChatEvents.Generation();
            // A user shut out of the chat loses the stream too; asking for it again is refused.
            if (!Credentials::Match(token, site.Keys.ChannelToken(user, channel)))
                return;
            // Only a user who is listed as a watcher gets events. While they are not, `last` stays
            // where it is, so what happened in between is delivered once they watch again. `last`
            // is bound as text, and SQLite compares it as a number because "seq" is an INTEGER
            // column.
            const auto events =
                site.Storage.Run("SELECT seq, type, data FROM chat_events WHERE seq > ? AND channel = ? AND EXISTS "
                                 "(SELECT 1 FROM chat_watchers WHERE channel = ? AND user = ?) ORDER BY seq LIMIT ?",
                                 {last, channel, channel, user, std::to_string(EventsAtOnce)});
            for (const auto& event : events) {
                // The blank line ends the event. The data fits on one "data:" line because
                // `AddChatEvent` stores JSON without line breaks.
                if (!write(fmt::format("id: {}\nevent: {}\ndata: {}\n\n", event[0], event[1], event[2])))
                    return;
                last = event[0];
            }
            // A full batch may not be the last, so the next is read without waiting: 450 events go
            // out as 200, 200 and 50, and only then does the stream wait. The token is checked
            // again before each batch.
            if (events.size() == EventsAtOnce)
                continue;
            if (!site.ChatEvents.WaitPast(generation, KeepAliveInterval))
                return;
            // An unchanged number means that the time ran out with nothing raised. A line that
            // starts with ":" is a comment that clients skip; writing it also shows whether the
            // client is still there.
            if (site.ChatEvents.Generation() == generation && !write(": keep-alive\n\n"))
                return;
        }
    };
    return response;
}

} // namespace

// A user without a player record, or with an empty short name, is shown under their id, so "name"
// is empty only if the id is.
Json ChatUserOf(const Site& site, const std::string& userId) {
    const auto player = site.Store.Find("player", userId);
    const std::string name = player ? Text(*player, "shortName") : std::string();
    return {{"id", userId},
            {"name", name.empty() ? userId : name},
            {"image", player ? Text(*player, "avatarUrl") : std::string()}};
}

// Call it inside the transaction that makes the change, so both are kept or undone together. The
// data is stored as it is now and later changes do not touch it. If the transaction is undone, the
// streams wake, find nothing new and wait again.
void AddChatEvent(Site& site, const std::string& channel, const std::string& type, const Json& data) {
    // Without indentation the JSON has no line breaks, which the stream's format relies on. Bytes
    // that are not valid UTF-8 are replaced; by default `dump` would throw on them.
    site.Storage.Run("INSERT INTO chat_events (channel, type, data) VALUES (?, ?, ?)",
                     {channel, type, data.dump(-1, ' ', false, Json::error_handler_t::replace)});
    // The streams read the event only once the change is committed: the transaction keeps them out until then.
    site.ChatEvents.Raise();
}

// Makes the tables and then adds the routes. The routes also use "channels" and "channel_members",
// which are not made here and must exist before the first request.
void MountChat(Site& site) {
    // The inserts below that name no columns depend on the order given here. A table that already
    // exists is left as it is, so a changed column does not reach an older data file by itself.
    for (const char* table : {
             "chat_events (seq INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT, type TEXT, data TEXT)",
             "chat_watchers (channel TEXT, user TEXT, UNIQUE (channel, user))",
             "chat_messages (id TEXT PRIMARY KEY, channel TEXT, user TEXT, text TEXT, deleted INTEGER)",
             "chat_reactions (message TEXT, user TEXT, type TEXT, score INTEGER, UNIQUE (message, user, type))",
             "chat_mutes (user TEXT, target TEXT, UNIQUE (user, target))",
             "chat_flags (user TEXT, target TEXT, channel TEXT, at TEXT)",
         })
        site.Storage.Run(("CREATE TABLE IF NOT EXISTS " + std::string(table)).c_str());

    ForChat(site, "POST connect", [&site](const ChatCall& call) {
        return Reply({{"user", ChatUserOf(site, call.UserId)},
                      {"mutes", MutesOf(site, call.UserId)},
                      {"cursor", Number(Cursor(site))}});
    });

    ForChat(site, "POST disconnect", [&site](const ChatCall& call) {
        site.Storage.Run("DELETE FROM chat_watchers WHERE channel = ? AND user = ?", {call.ChannelId, call.UserId});
        // `changes()` counts the rows of the latest insert, update or delete, so it must come
        // right after it. Disconnecting twice deletes nothing the second time and raises no second
        // event.
        if (site.Storage.Run("SELECT changes()")[0][0] != "0")
            AddChatEvent(site, call.ChannelId, "watcher.removed",
                         {{"channel", call.ChannelId}, {"user", ChatUserOf(site, call.UserId)}});
        return Reply(Json::object());
    });

    ForChat(site, "GET events", [&site](const ChatCall& call) { return EventStream(site, call); });

    ForChat(site, "POST channels/query", [&site](const ChatCall& call) {
        const Json body = BodyOf(call.Http);
        const Json& filters = Member(body, "filters");
        const Json& limit = Member(body, "limit");
        const Json& offset = Member(body, "offset");
        Require(filters.is_array(), "\"filters\" must be an array");
        // The type is tested first because reading an integer from another type of JSON would
        // throw. At most one channel is ever found, so the limit is checked but cuts nothing.
        Require(limit.is_number_integer() && limit.get<int64_t>() >= 1 && limit.get<int64_t>() <= 100,
                "\"limit\" must be from 1 to 100");
        Require(offset.is_null() || (offset.is_number_integer() && offset.get<int64_t>() >= 0),
                "\"offset\" must not be negative");
        // A token opens one channel, so only that one can match.
        bool matches = true;
        // `Matches` stands on the left so that it runs, and refuses a malformed filter, even after
        // an earlier filter has failed. With no filters, the channel matches.
        for (const Json& filter : filters)
            matches = Matches(site, call.ChannelId, filter) && matches;
        Json channels = Json::array();
        // The one possible result has offset 0, so any higher offset gives an empty list and does
        // not make the caller a watcher.
        if (matches && (offset.is_null() || offset.get<int64_t>() == 0)) {
            // Asking for the channel is what makes the caller a watcher and so opens the stream's
            // events to them. A second query inserts nothing, `changes()` is "0", and the others
            // hear of the watcher once.
            site.Storage.Run("INSERT OR IGNORE INTO chat_watchers VALUES (?, ?)", {call.ChannelId, call.UserId});
            if (site.Storage.Run("SELECT changes()")[0][0] != "0")
                AddChatEvent(site, call.ChannelId, "watcher.added",
                             {{"channel", call.ChannelId}, {"user", ChatUserOf(site, call.UserId)}});
            channels.push_back(ChannelOf(site, call.ChannelId, call.UserId));
        }
        // Read after the event above was added, so a stream that starts from this cursor does not
        // repeat the caller's own "watcher.added".
        return Reply({{"cursor", Number(Cursor(site))}, {"channels", channels}});
    });

    ForChat(site, "POST channels/*/messages", [&site](const ChatCall& call) {
        const std::string& channel = NamedChannel(call);
        const Json body = BodyOf(call.Http);
        Require(IsName(Member(body, "id"), 64), "\"id\" must be 1 to 64 letters, digits, \"-\" or \"_\"");
        const Json& text = Member(body, "text");
        Require(text.is_string() && !text.get_ref<const std::string&>().empty() &&
                    text.get_ref<const std::string&>().size() <= LongestText,
                fmt::format("\"text\" must be a text of 1 to {} bytes", LongestText));
        const std::string id = Text(body, "id");
        // Searches all channels and deleted messages too, because an id is unique in the whole
        // table. The id of a message deleted softly stays taken; a hard deletion frees it.
        const auto known = site.Storage.Run("SELECT channel, user FROM chat_messages WHERE id = ?", {id});
        Renderer renderer(site);
        // Sending again what already arrived is harmless: a client whose reply was lost can repeat itself.
        if (!known.empty()) {
            if (known[0] != Database::Row{channel, call.UserId})
                throw Refusal(409, "Another message has this id");
            // Answers with the stored message, even if the repeated text differs, and raises no
            // event. Only the first arrival gets 201.
            return Reply({{"message", renderer.Message(site, id, call.UserId)}});
        }
        site.Storage.Run("INSERT INTO chat_messages VALUES (?, ?, ?, ?, 0)",
                         {id, channel, call.UserId, Text(body, "text")});
        AddChatEvent(site, channel, "message.new", {{"channel", channel}, {"message", renderer.Message(site, id)}});
        return Reply({{"message", renderer.Message(site, id, call.UserId)}}, 201);
    });

    ForChat(site, "DELETE channels/*/messages/*", [&site](const ChatCall& call) {
        const std::string id = NamedMessage(site, call);
        if (site.Storage.Run("SELECT user FROM chat_messages WHERE id = ?", {id})[0][0] != call.UserId)
            throw Refusal(403, "Only its sender deletes a message");
        const bool hard = call.Http.Parameter("hard") == "true";
        Renderer renderer(site);
        // Rendered before the deletion, since `Message` answers 404 once the row is gone.
        Json message = renderer.Message(site, id);
        if (hard) {
            // Nothing in the tables ties reactions to their message. Left behind, they would show
            // up on a later message that takes the freed id.
            site.Storage.Run("DELETE FROM chat_reactions WHERE message = ?", {id});
            site.Storage.Run("DELETE FROM chat_messages WHERE id = ?", {id});
        } else {
            // The row stays with an empty text and its reactions, and is rendered again so that
            // the event and the reply do not carry the old text. A second deletion gets 404 from
            // `NamedMessage`.
            site.Storage.Run("UPDATE chat_messages SET deleted = 1, text = '' WHERE id = ?", {id});
            message = renderer.Message(site, id);
        }
        AddChatEvent(site, call.ChannelId, "message.deleted",
                     {{"channel", call.ChannelId}, {"message", message}, {"hard", hard}});
        return Reply({{"message", message}});
    });

    ForChat(site, "POST channels/*/messages/*/reactions", [&site](const ChatCall& call) {
        const std::string message = NamedMessage(site, call);
        const Json body = BodyOf(call.Http);
        Require(IsName(Member(body, "type"), 32), "\"type\" must be 1 to 32 letters, digits, \"-\" or \"_\"");
        const Json& score = Member(body, "score");
        Require(score.is_null() ||
                    (score.is_number_integer() && score.get<int64_t>() >= 1 && score.get<int64_t>() <= 100),
                "\"score\" must be from 1 to 100");
        const std::string type = Text(body, "type");
        // Without a score the reaction counts 1. It is text because `Run` binds only texts; the
        // INTEGER column stores it as a number, which the sum needs.
        const std::string points = score.is_null() ? "1" : std::to_string(score.get<int64_t>());
        // One reaction of each type for each user, beside their others; a repeated one takes the new score.
        const bool isRepeated = !site.Storage
                                     .Run("SELECT 1 FROM chat_reactions WHERE message = ? AND user = ? AND type = ?",
                                          {message, call.UserId, type})
                                     .empty();
        site.Storage.Run("INSERT INTO chat_reactions VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (message, user, type) DO UPDATE SET score = excluded.score",
                         {message, call.UserId, type, points});
        Renderer renderer(site);
        const Json reaction = renderer.Reaction(type, points, call.UserId);
        AddChatEvent(
            site, call.ChannelId, isRepeated ? "reaction.updated" : "reaction.new",
            {{"channel", call.ChannelId}, {"message", renderer.Message(site, message)}, {"reaction", reaction}});
        return Reply({{"message", renderer.Message(site, message, call.UserId)}, {"reaction", reaction}}, 201);
    });

    ForChat(site, "DELETE channels/*/messages/*/reactions/*", [&site](const ChatCall& call) {
        const std::string message = NamedMessage(site, call);
        const std::string& type = call.Arguments[2];
        // Keeps the score from before the deletion, because the event reports the reaction that
        // was removed.
        const auto own =
            site.Storage.Run("SELECT score FROM chat_reactions WHERE message = ? AND user = ? AND type = ?",
                             {message, call.UserId, type});
        if (own.empty())
            throw Refusal(404, "The caller has no reaction of this type on the message");
        site.Storage.Run("DELETE FROM chat_reactions WHERE message = ? AND user = ? AND type = ?",
                         {message, call.UserId, type});
        Renderer renderer(site);
        AddChatEvent(site, call.ChannelId, "reaction.deleted",
                     {{"channel", call.ChannelId},
                      {"message", renderer.Message(site, message)},
                      {"reaction", renderer.Reaction(type, own[0][0], call.UserId)}});
        return Reply({{"message", renderer.Message(site, message, call.UserId)}});
    });

    ForChat(site, "POST channels/*/leave", [&site](const ChatCall& call) {
        const std::string& channel = NamedChannel(call);
        // Ends the membership alone. The watcher row stays, so the caller's own open stream gets
        // the "member.removed" event as well.
        site.Storage.Run("DELETE FROM channel_members WHERE channel = ? AND user = ?", {channel, call.UserId});
        if (site.Storage.Run("SELECT changes()")[0][0] != "0")
            AddChatEvent(site, channel, "member.removed",
                         {{"channel", channel}, {"user", ChatUserOf(site, call.UserId)}});
        return Reply(Json::object());
    });

    ForChat(site, "POST mutes", [&site](const ChatCall& call) {
        // Mutes belong to the user and not to a channel. Muting somebody twice changes nothing and
        // still returns the full list.
        site.Storage.Run("INSERT OR IGNORE INTO chat_mutes VALUES (?, ?)", {call.UserId, TargetOf(site, call)});
        return Reply({{"mutes", MutesOf(site, call.UserId)}});
    });

    ForChat(site, "DELETE mutes/*", [&site](const ChatCall& call) {
        site.Storage.Run("DELETE FROM chat_mutes WHERE user = ? AND target = ?", {call.UserId, call.Arguments[0]});
        return Reply({{"mutes", MutesOf(site, call.UserId)}});
    });

    ForChat(site, "POST flags", [&site](const ChatCall& call) {
        // Unlike a mute, a flag is added anew each time, so repeated calls leave several rows. No
        // event tells the channel of it.
        site.Storage.Run("INSERT INTO chat_flags VALUES (?, ?, ?, ?)",
                         {call.UserId, TargetOf(site, call), call.ChannelId, Now()});
        return Reply(Json::object(), 201);
    });
}

} // namespace velmora::sandbox
