#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// What the gallery's chat needs of a chat service, and no more. The module talks to the service only through
// `IChatClient` and `IChatChannel`, so that an app can put another service behind them.
//
// Threads: every call is made on the host's thread, and every event is raised there, from the frame loop.
// Records are shared and live: the client keeps a channel's members, messages, reactions and the local user's mute
// list current, and does so before it raises the event that tells of the change.
//
//     const auto client = factory.CreateClient();
//     const auto me = co_await client->ConnectUserAsync({key, userId, channelToken});
//     const auto channels = co_await client->QueryChannelsAsync({ChatChannelFilter::MembersInclude({userId}),
//                                                                ChatChannelFilter::IdIn({channelId})}, 30, 0);
//     channels.front()->MessageReceivedEvent.Add(this, &ChatView::OnMessageReceived);

struct ChatUser {
    std::string Id, Name;
    /// The address of the user's picture; empty when there is none.
    std::string ImageUrl;
};

struct ChatMute {
    std::shared_ptr<ChatUser> Target;
};

/// The user whom the client connected, as the service knows them.
struct ChatLocalUser {
    std::shared_ptr<ChatUser> User;
    /// Kept current after a mute or an unmute.
    std::vector<ChatMute> Mutes;
};

struct ChatReaction {
    std::string Type;
    int Score = 1;
    std::shared_ptr<ChatUser> User;
};

struct ChatMessage {
    std::string Id;
    std::shared_ptr<ChatUser> User;
    std::string Text;
    /// Each reaction type with its total score, in the service's order.
    std::vector<std::pair<std::string, int>> ReactionScores;
    /// The local user's own reactions to this message.
    std::vector<ChatReaction> OwnReactions;
    /// The latest reactions of anyone, newest last.
    std::vector<ChatReaction> LatestReactions;
};

struct ChatMember {
    std::shared_ptr<ChatUser> User;
};

enum class ChatConnectionState { Disconnected, Connecting, Connected, Reconnecting };

/// The service key, the user and the token that the backend gave this user for the channel.
struct ChatCredentials {
    std::string ApiKey, UserId, UserToken;
};

/// One rule of a channel query; a channel matches a query when it matches all of its rules.
struct ChatChannelFilter {
    enum class Field { Members, Id };
    Field Of = Field::Id;
    /// A channel matches when this field holds (or, for members, includes) any of these.
    std::vector<std::string> AnyOf;

    static ChatChannelFilter MembersInclude(std::vector<std::string> userIds) {
        return {Field::Members, std::move(userIds)};
    }
    static ChatChannelFilter IdIn(std::vector<std::string> channelIds) { return {Field::Id, std::move(channelIds)}; }
};

class IChatChannel;
using ChatChannelRef = std::shared_ptr<IChatChannel>;
using ChatMessageRef = std::shared_ptr<ChatMessage>;

/// A channel that the client watches: its events are raised for as long as the client is connected, also for what
/// happened while it was reconnecting, each delivered message once.
class IChatChannel {
public:
    virtual ~IChatChannel() = default;

    virtual const std::string& Id() const = 0;
    /// Null when the service names no creator.
    virtual std::shared_ptr<ChatUser> CreatedBy() const = 0;
    virtual const std::vector<ChatMember>& Members() const = 0;
    /// Oldest first.
    virtual const std::vector<ChatMessageRef>& Messages() const = 0;

    engine::Event<ChatChannelRef, ChatMessageRef> MessageReceivedEvent;
    /// The last argument tells a hard delete from a soft one.
    engine::Event<ChatChannelRef, ChatMessageRef, bool> MessageDeletedEvent;
    engine::Event<ChatChannelRef, ChatMessageRef, ChatReaction> ReactionAddedEvent;
    engine::Event<ChatChannelRef, ChatMessageRef, ChatReaction> ReactionRemovedEvent;
    engine::Event<ChatChannelRef, std::shared_ptr<ChatUser>> WatcherAddedEvent;
    engine::Event<ChatChannelRef, std::shared_ptr<ChatUser>> WatcherRemovedEvent;
    engine::Event<ChatChannelRef, ChatMember> MemberAddedEvent;
    engine::Event<ChatChannelRef, ChatMember> MemberRemovedEvent;

    /// The sent message also arrives through `MessageReceivedEvent`, once.
    virtual engine::Task<ChatMessageRef> SendNewMessageAsync(std::string text) = 0;
    /// Adds to the local user's other reactions on the message rather than replacing them.
    virtual engine::Task<> SendReactionAsync(std::string messageId, std::string type, int score) = 0;
    virtual engine::Task<> DeleteReactionAsync(std::string messageId, std::string type) = 0;
    /// Leaves the channel as a member; the client stays connected.
    virtual engine::Task<> LeaveAsync() = 0;
};

/// A connection to the chat service. Each failure is an exception of the task that reports it.
class IChatClient {
public:
    virtual ~IChatClient() = default;

    engine::Event<std::shared_ptr<ChatLocalUser>> ConnectedEvent;
    /// (previous, current)
    engine::Event<ChatConnectionState, ChatConnectionState> ConnectionStateChangedEvent;

    virtual bool IsConnected() const = 0;
    virtual ChatConnectionState ConnectionState() const = 0;

    /// Connects and stays connected, reconnecting with back-off, until `DisconnectUserAsync`.
    virtual engine::Task<std::shared_ptr<ChatLocalUser>> ConnectUserAsync(ChatCredentials credentials) = 0;
    /// The channels that match every rule, which the client then watches.
    virtual engine::Task<std::vector<ChatChannelRef>> QueryChannelsAsync(std::vector<ChatChannelFilter> filters,
                                                                         int limit, int offset) = 0;
    virtual engine::Task<> DisconnectUserAsync() = 0;

    virtual engine::Task<> MuteUserAsync(std::string userId) = 0;
    virtual engine::Task<> UnmuteUserAsync(std::string userId) = 0;
    /// Reports the user to the service's moderation.
    virtual engine::Task<> FlagUserAsync(std::string userId) = 0;
};

/// Makes clients with the service's default settings. The module holds one, bound in its container.
class IChatClientFactory {
public:
    virtual ~IChatClientFactory() = default;
    virtual std::shared_ptr<IChatClient> CreateClient() = 0;
};

} // namespace velmora
