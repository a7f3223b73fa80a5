/*
 * Clients and channels made here hold a reference back to one service object, which keeps the
 * users, the current channel, the counters and the failure switches, so a test reads and steers
 * everything in one place. A connect sets Me, and the query that follows builds a channel whose
 * member list and later messages use it, so connecting has to come before querying and sending.
 * Sending, reacting and joining change the stored lists first and raise the event last, so a
 * handler that looks at the channel finds the change already there. The service must outlive the
 * clients and channels that refer to it.
 */
#pragma once

#include "chat/client/chat_client.h"
#include "engine/async/completion_source.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::test {

/// A chat service in memory that keeps the client interface's promises: records are current before an event, a sent
/// message comes back once, a query watches. Failures and a held connect are switched on by the test.
class FakeChatService final : public IChatClientFactory, public virtual engine::Object {
public:
    class Channel;

    // Holds nothing but its own connected flag. Two clients of one service therefore share the
    // user, the mutes and the channel, while each has its own connection state.
    class Client final : public IChatClient {
    public:
        explicit Client(FakeChatService& service) : _service(service) {}

        bool IsConnected() const override { return _connected; }
        ChatConnectionState ConnectionState() const override {
            return _connected ? ChatConnectionState::Connected : ChatConnectionState::Disconnected;
        }
        engine::Task<std::shared_ptr<ChatLocalUser>> ConnectUserAsync(ChatCredentials credentials) override {
            // Recorded before the hold and the refusal, so attempts that wait or fail are counted
            // too.
            _service.Credentials.push_back(credentials);
            // The attempt stays suspended here until the test completes Connecting. FailConnect is
            // read after that, so a test can choose the outcome while the attempt is still held.
            if (_service.HoldConnect)
                co_await _service.Connecting.GetTask();
            if (_service.FailConnect)
                throw std::runtime_error("Refused on purpose");
            // The flag, Me and the local user are set before the event, because a handler may ask
            // the client for its state at once.
            _connected = true;
            _service.Me = _service.User(credentials.UserId);
            _service.Local->User = _service.Me;
            ConnectedEvent.Raise(_service.Local);
            co_return _service.Local;
        }
        engine::Task<std::vector<ChatChannelRef>> QueryChannelsAsync(std::vector<ChatChannelFilter> filters, int,
                                                                     int) override {
            // The channel id is taken from the first value of the second filter, so callers have
            // to keep that filter order. With fewer than two filters, at() throws instead of
            // reading past the end.
            const std::string id = filters.at(1).AnyOf.at(0);
            co_return std::vector<ChatChannelRef>{_service.ChannelOf(id, this)};
        }
        engine::Task<> DisconnectUserAsync() override {
            // Me, Local and the channel stay as they were, and no event is raised; a test sees the
            // disconnect through the flag and the counter.
            _connected = false;
            ++_service.Disconnects;
            co_return;
        }
        engine::Task<> MuteUserAsync(std::string userId) override {
            // Checked first, so a refused call leaves the mutes unchanged.
            _service.Moderate();
            _service.Local->Mutes.push_back({_service.User(userId)});
            co_return;
        }
        engine::Task<> UnmuteUserAsync(std::string userId) override {
            _service.Moderate();
            // Muting adds an entry without looking for an earlier one, so this drops every entry
            // for the user, not just the first.
            std::erase_if(_service.Local->Mutes, [&](const ChatMute& mute) { return mute.Target->Id == userId; });
            co_return;
        }
        engine::Task<> FlagUserAsync(std::string userId) override {
            _service.Moderate();
            _service.Flagged.push_back(userId);
            co_return;
        }

    private:
        FakeChatService& _service;
        bool _connected = false;
    };

    // Has to be owned by a shared_ptr, as ChannelOf arranges, because the events pass
    // shared_from_this(), which throws on an object without such an owner.
    class Channel final : public IChatChannel, public std::enable_shared_from_this<Channel> {
    public:
        Channel(FakeChatService& service, std::string id) : _service(service), _id(std::move(id)) {}

        const std::string& Id() const override { return _id; }
        std::shared_ptr<ChatUser> CreatedBy() const override { return _service.Owner; }
        const std::vector<ChatMember>& Members() const override { return MembersList; }
        const std::vector<ChatMessageRef>& Messages() const override { return MessagesList; }

        engine::Task<ChatMessageRef> SendNewMessageAsync(std::string text) override {
            // Needs Me, so a connect must have succeeded or the test must have set it. The message
            // takes the same path as one from another user.
            co_return Say(_service.Me->Id, std::move(text));
        }
        engine::Task<> SendReactionAsync(std::string messageId, std::string type, int score) override {
            React(_service.Me->Id, messageId, type, score);
            co_return;
        }
        engine::Task<> DeleteReactionAsync(std::string messageId, std::string type) override {
            const ChatMessageRef message = Find(messageId);
            const ChatReaction reaction{type, 1, _service.Me};
            // OwnReactions is filled with reactions of Me alone, so the type is enough to match.
            // LatestReactions mixes users and has to compare the user as well.
            std::erase_if(message->OwnReactions, [&](const ChatReaction& r) { return r.Type == type; });
            std::erase_if(message->LatestReactions,
                          [&](const ChatReaction& r) { return r.Type == type && r.User == _service.Me; });
            // A type stays listed when its total falls to zero: {"like", 1} becomes {"like", 0}.
            for (auto& [name, total] : message->ReactionScores)
                if (name == type)
                    --total;
            ReactionRemovedEvent.Raise(shared_from_this(), message, reaction);
            co_return;
        }
        engine::Task<> LeaveAsync() override {
            // Counted before the refusal, so a failed attempt to leave shows up as well.
            ++_service.Leaves;
            if (_service.FailLeave)
                throw std::runtime_error("Refused on purpose");
            co_return;
        }

        // Tests call this directly to speak as another user. Ids run m1, m2, m3 from a counter in
        // the service, so they stay distinct across channels.
        ChatMessageRef Say(const std::string& userId, std::string text) {
            auto message = std::make_shared<ChatMessage>();
            message->Id = "m" + std::to_string(++_service.Sent);
            message->User = _service.User(userId);
            message->Text = std::move(text);
            MessagesList.push_back(message);
            MessageReceivedEvent.Raise(shared_from_this(), message);
            return message;
        }
        // Adds the score to the total of its type: "like" at 2 with a score of 3 becomes 5, while
        // a new type starts at its first score.
        void React(const std::string& userId, const std::string& messageId, const std::string& type, int score = 1) {
            const ChatMessageRef message = Find(messageId);
            const ChatReaction reaction{type, score, _service.User(userId)};
            const auto total = std::ranges::find(message->ReactionScores, type, &std::pair<std::string, int>::first);
            if (total == message->ReactionScores.end())
                message->ReactionScores.emplace_back(type, score);
            else
                total->second += score;
            // Compares pointers, which works because User() hands out one object per id.
            if (reaction.User == _service.Me)
                message->OwnReactions.push_back(reaction);
            message->LatestReactions.push_back(reaction);
            ReactionAddedEvent.Raise(shared_from_this(), message, reaction);
        }
        // Does not look for an existing membership, so joining twice lists the user twice.
        void Join(const std::string& userId) {
            MembersList.push_back({_service.User(userId)});
            MemberAddedEvent.Raise(shared_from_this(), MembersList.back());
        }
        // The id must belong to a message in the list, since the search result is dereferenced
        // directly.
        ChatMessageRef Find(const std::string& id) const {
            return *std::ranges::find(MessagesList, id, &ChatMessage::Id);
        }

        std::vector<ChatMember> MembersList;
        std::vector<ChatMessageRef> MessagesList;

    private:
        FakeChatService& _service;
        std::string _id;
    };

    std::shared_ptr<IChatClient> CreateClient() override {
        ++ClientsMade;
        return std::make_shared<Client>(*this);
    }

    /// Each user once, named after the id with a capital.
    std::shared_ptr<ChatUser> User(const std::string& id) {
        // The lookup inserts an empty pointer for a new id, which is then filled. Later calls
        // return that same object, and the pointer comparisons in Channel rest on this.
        auto& user = _users[id];
        if (!user) {
            std::string name = id;
            name[0] = char(std::toupper(name[0]));
            user = std::make_shared<ChatUser>(ChatUser{id, name, {}});
        }
        return user;
    }
    /// The channel of the last query.
    Channel& Current() { return *_channel; }

    std::shared_ptr<ChatUser> Owner, Me;
    // One object for the whole life of the service, so mutes survive a reconnect.
    std::shared_ptr<ChatLocalUser> Local = std::make_shared<ChatLocalUser>();
    std::vector<ChatCredentials> Credentials;
    std::vector<std::string> Flagged;
    engine::CompletionSource<> Connecting;
    bool HoldConnect = false, FailConnect = false, FailLeave = false, FailModeration = false;
    int ClientsMade = 0, Disconnects = 0, Leaves = 0, Sent = 0;

private:
    // Asking again for the current id returns the same channel with its messages. Another id
    // replaces it, so going from a to b and back to a starts a afresh.
    ChatChannelRef ChannelOf(const std::string& id, const Client*) {
        if (!_channel || _channel->Id() != id) {
            _channel = std::make_shared<Channel>(*this, id);
            // Filled directly and not through Join, so no event is raised for the first two
            // members.
            _channel->MembersList.push_back({Owner});
            _channel->MembersList.push_back({Me});
            // Copies the list but shares the messages: a reaction to a seeded message also shows
            // in Seeded and in the next channel built from it.
            _channel->MessagesList = Seeded;
        }
        return _channel;
    }
    void Moderate() const {
        if (FailModeration)
            throw std::runtime_error("Refused on purpose");
    }

    std::map<std::string, std::shared_ptr<ChatUser>> _users;
    std::shared_ptr<Channel> _channel;

public:
    /// Messages that a new channel starts with.
    std::vector<ChatMessageRef> Seeded;
};

} // namespace velmora::test
