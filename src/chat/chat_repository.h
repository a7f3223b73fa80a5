#pragma once

#include "chat/client/chat_client.h"
#include "engine/async/cancellation.h"
#include "engine/inject/container.h"
#include "engine/serial/fields.h"
#include "model/success_result.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class GlobalEventService;
class IRestService;
struct ApiConfig;

/// The body of the backend's channel request.
struct LivestreamChannelApiData {
    std::string GalleryId, ChannelType;

    void Describe(engine::Fields& f) { f("id", GalleryId)("type", ChannelType); }
};

/// The gallery's channel, and the token with which the current user may join it.
struct LivestreamChannelApiDto {
    std::string Token, ChannelId;

    void Describe(engine::Fields& f) { f("token", Token)("channelId", ChannelId); }
};

/// The one road to the chat service: it asks the backend for the gallery's channel, connects a client as the local
/// user, joins the channel and relays its events. An authored asset, "config/chat/chat_repository", bound for the
/// whole run.
///
/// Only the latest join counts. A join drops the client of the one before, and a join that an exit or a later join
/// has overtaken drops its own client and relays nothing. The chat token is never logged.
class ChatRepository final : public engine::IInjectable {
public:
    // Relayed from the channel and the client of the latest join.
    engine::Event<ChatChannelRef, ChatMessageRef> MessageReceived;
    engine::Event<ChatChannelRef, ChatMessageRef, bool> MessageDeleted;
    engine::Event<ChatChannelRef, ChatMessageRef, ChatReaction> ReactionAdded;
    engine::Event<ChatChannelRef, ChatMessageRef, ChatReaction> ReactionRemoved;
    engine::Event<ChatChannelRef, std::shared_ptr<ChatUser>> WatcherAdded;
    engine::Event<ChatChannelRef, std::shared_ptr<ChatUser>> WatcherRemoved;
    engine::Event<std::shared_ptr<ChatLocalUser>> ClientConnected;
    engine::Event<ChatConnectionState, ChatConnectionState> ClientConnectionChanged;
    engine::Event<ChatChannelRef, ChatMember> MemberAdded;
    engine::Event<ChatChannelRef, ChatMember> MemberRemoved;
    // Raised here, in this order, when a join has completed.
    engine::Event<ChatChannelRef> ChatReady;
    engine::Event<std::vector<ChatMessageRef>> MessagesPopulated;
    /// The service has refused or ended the connection of the latest join, before or after it completed: that chat is
    /// gone for the rest of the visit. Not raised once a disconnect or a later join has overtaken it.
    engine::Event<> ChatLost;

    /// Of the connected user; empty before a connect has succeeded.
    std::string StreamUserId() const;
    bool IsConnected() const { return _client && _client->IsConnected(); }
    /// Of the joined channel's creator; empty without a channel or a creator.
    std::string GalleryOwnerId() const;
    std::string GalleryOwnerName() const;
    /// Empty without a channel.
    const std::vector<ChatMessageRef>& ChatMessages() const;
    const std::shared_ptr<ChatLocalUser>& LocalUserData() const { return _localUserData; }
    const std::shared_ptr<IChatClient>& Client() const { return _client; }
    const ChatChannelRef& MainChannel() const { return _mainChannel; }
    /// Whether the local user has muted this user.
    bool IsMuted(const std::string& userId) const;

    /// Creates the gallery's channel through the backend, then connects and joins. Nobody awaits it: a failure is
    /// logged and leaves the chat closed for this visit. `visit` is the token of the visit it is for: its end
    /// cancels the channel's request, as a disconnect overtakes the rest.
    engine::Task<> BeginLivestreamConnectionAsync(std::string galleryId, std::string streamApiKey,
                                                  engine::CancellationToken visit = {});
    engine::Task<SuccessResult<LivestreamChannelApiDto>> CreateLivestreamChannel(std::string galleryId,
                                                                                 engine::CancellationToken token = {});
    /// Fails when the service refuses, or has no such channel.
    engine::Task<> JoinLivestreamAsync(std::string apiKey, std::string userId, std::string channelId,
                                       std::string token);
    /// Returns at once; the message comes back through `MessageReceived`. A failure is logged.
    void SendMessage(std::string messageText);
    /// Leaves the channel and disconnects, and overtakes a join under way: a client still connecting is disconnected,
    /// so that it opens no stream. Leaving may fail and the disconnect is made all the same; the global
    /// chat-disconnected event follows a disconnect of a connected client that succeeded.
    engine::Task<> DisconnectAsync();

    void Inject(engine::Container& container) override { container.Call(this, &ChatRepository::Construct); }
    void Describe(engine::Fields& f) { f("_channelType", _channelType); }

private:
    void Construct(ApiConfig& apiConfig, IRestService& restService, GlobalEventService& globalEventService,
                   engine::Container& container);
    engine::Task<> SendMessageAsync(std::string messageText);
    /// Leaves the channel, if any, logging what fails.
    engine::Task<> LeaveChannelAsync(ChatChannelRef channel);
    /// Leaves and disconnects a client that is no longer the current one, logging what fails.
    engine::Task<> DropAsync(std::shared_ptr<IChatClient> client, ChatChannelRef channel);
    void Relay(const std::shared_ptr<IChatClient>& client);
    /// A client that the service has refused or whose connection has ended leaves no chat button and no chat behind.
    void OnConnectionChanged(const IChatClient& client, ChatConnectionState current);
    void Relay(const ChatChannelRef& channel);
    void StopRelaying();

    std::string _channelType = "livestream";
    std::shared_ptr<ChatLocalUser> _localUserData;
    std::shared_ptr<IChatClient> _client;
    ChatChannelRef _mainChannel;
    /// Counts the joins begun and the disconnects asked for; a join goes on only while it is the latest of them.
    int _attempt = 0;
    /// The value of `_attempt` for the join that made `_client`.
    int _clientAttempt = 0;
    /// The clients that `DisconnectAsync` is ending, more than one when the service is slow to answer; their own end
    /// is told of there.
    std::vector<const IChatClient*> _disconnecting;

    ApiConfig* _apiConfig = nullptr;
    IRestService* _restService = nullptr;
    GlobalEventService* _globalEventService = nullptr;
    engine::Container* _container = nullptr;
    engine::CancellationSource _disposableCancellationTokenSource;
};

} // namespace velmora
