/*
 * Runs the chat of a gallery: asks the backend for a channel, connects a client with the token
 * returned, looks the channel up and relays the events of both under its own. A start and a
 * disconnect each raise `_attempt`; a coroutine compares its copy after an await and stops if it
 * was overtaken. The relays pass on only what comes from the current `_client` and `_mainChannel`.
 * A disconnect lists its client in `_disconnecting` while it runs, which tells an intended end
 * from a lost connection.
 */
#include "chat/chat_repository.h"

#include "backend/api_config.h"
#include "backend/rest_service.h"
#include "core/global_event_service.h"
#include "engine/log/log.h"
#include "engine/net/http_message.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

void ChatRepository::Construct(ApiConfig& apiConfig, IRestService& restService, GlobalEventService& globalEventService,
                               engine::Container& container) {
    _apiConfig = &apiConfig;
    _restService = &restService;
    _globalEventService = &globalEventService;
    _container = &container;
}

// Empty until a first connect has delivered its user.
std::string ChatRepository::StreamUserId() const {
    return _localUserData && _localUserData->User ? _localUserData->User->Id : std::string();
}

std::string ChatRepository::GalleryOwnerId() const {
    const auto creator = _mainChannel ? _mainChannel->CreatedBy() : nullptr;
    return creator ? creator->Id : std::string();
}

std::string ChatRepository::GalleryOwnerName() const {
    const auto creator = _mainChannel ? _mainChannel->CreatedBy() : nullptr;
    return creator ? creator->Name : std::string();
}

// Returns a reference, so the case without a channel needs a list that outlives the call. With a
// channel, the list is the channel's own.
const std::vector<ChatMessageRef>& ChatRepository::ChatMessages() const {
    static const std::vector<ChatMessageRef> none;
    return _mainChannel ? _mainChannel->Messages() : none;
}

bool ChatRepository::IsMuted(const std::string& userId) const {
    return _localUserData && std::ranges::any_of(_localUserData->Mutes, [&](const ChatMute& mute) {
               return mute.Target && mute.Target->Id == userId;
           });
}

// Connecting

engine::Task<> ChatRepository::BeginLivestreamConnectionAsync(std::string galleryId, std::string streamApiKey,
                                                              engine::CancellationToken visit) {
    // With `_attempt` at 4, a start takes 5. If an exit raises it to 6 while the backend is asked
    // for the channel, 5 no longer matches and the start ends before a client is made.
    const int attempt = ++_attempt;
    if (!_container->HasBinding(engine::TypeId::Of<IChatClientFactory>())) {
        engine::LogWarning("Connection Failed: no chat service is configured");
        co_return;
    }
    // The channel's token is for whoever asked for it, even if the host signs another player in meanwhile.
    std::string userId = _restService->UserId();
    const SuccessResult<LivestreamChannelApiDto> result = co_await CreateLivestreamChannel(galleryId, visit);
    if (attempt != _attempt || visit.IsCanceled())
        co_return;
    if (!result.Success()) {
        engine::LogError("Connection Failed: {}", result.Error());
        co_return;
    }
    // `CreateLivestreamChannel` builds a success only from a reply that is set, so `Data()` can be
    // dereferenced from here on.
    engine::LogInfo("ChannelId: {}", result.Data()->ChannelId);
    try {
        co_await JoinLivestreamAsync(std::move(streamApiKey), std::move(userId), result.Data()->ChannelId,
                                     result.Data()->Token);
    } catch (const engine::OperationCanceled&) {
        // A disconnect ended the connect under way.
        co_return;
    } catch (const std::exception& error) {
        // The visit goes on without its chat; nothing is tried again until the next gallery.
        engine::LogWarning("Connection Failed: {}", error.what());
        co_return;
    }
    // An overtaken join returns without throwing, and `_mainChannel` may then be null or belong to
    // a later attempt.
    if (attempt != _attempt)
        co_return;
    engine::LogInfo("Chat Ready");
    ChatReady.Raise(_mainChannel);
    // The service may already have refused the stream while the channel was queried.
    if (_client && _client->IsConnected())
        _globalEventService->TriggerOnChatConnected();
    MessagesPopulated.Raise(_mainChannel->Messages());
}

engine::Task<SuccessResult<LivestreamChannelApiDto>>
ChatRepository::CreateLivestreamChannel(std::string galleryId, engine::CancellationToken token) {
    // Failures come back as a failed result instead of an exception, so the caller can first check
    // whether it was overtaken and log only what still matters.
    const LivestreamChannelApiData body{std::move(galleryId), _channelType};
    // The request ends with this repository or with the visit, whichever is cancelled first. The
    // linked source is a local of the coroutine, so it lasts through the await.
    const auto linked = engine::CancellationSource::Linked({_disposableCancellationTokenSource.Token(), token});
    try {
        auto reply = co_await _restService->PostAsync<LivestreamChannelApiDto>(_apiConfig->CreateChannelEndpoint, body,
                                                                               {}, linked.Token());
        if (!reply)
            co_return SuccessResult<LivestreamChannelApiDto>::Failed("The backend sent no channel.");
        co_return SuccessResult<LivestreamChannelApiDto>::Succeeded(std::move(reply));
    } catch (const std::exception& error) {
        co_return SuccessResult<LivestreamChannelApiDto>::Failed(error.what());
    }
}

engine::Task<> ChatRepository::JoinLivestreamAsync(std::string apiKey, std::string userId, std::string channelId,
                                                   std::string token) {
    // Copies the counter without raising it, since the join belongs to the attempt of its caller.
    const int attempt = _attempt;
    IChatClientFactory& factory = _container->Resolve<IChatClientFactory>();

    // The earlier gallery's chat must not go on feeding this one.
    if (const std::shared_ptr<IChatClient> earlier = std::exchange(_client, nullptr)) {
        // Told here because `DropAsync` takes the relays off before it disconnects, so
        // `OnConnectionChanged` will not hear of this end.
        if (_globalEventService->IsChatConnected())
            _globalEventService->TriggerOnChatDisconnected();
        // Both members are emptied before the wait. A `DisconnectAsync` that comes meanwhile finds
        // no client and only raises the counter, which the next check sees.
        co_await DropAsync(earlier, std::exchange(_mainChannel, nullptr));
        if (attempt != _attempt)
            co_return;
    }

    const std::shared_ptr<IChatClient> client = factory.CreateClient();
    // Set before the connect, so that `DisconnectAsync` can find the client and end a connect
    // under way.
    _client = client;
    // Lets `OnConnectionChanged` tell whether the client still belongs to the latest attempt.
    _clientAttempt = attempt;
    _mainChannel = nullptr;
    // Attached before the connect, so that events raised during it are relayed too.
    Relay(client);
    auto localUser = co_await client->ConnectUserAsync({std::move(apiKey), userId, std::move(token)});
    // The client is dropped through the local pointer, as `_client` may already be that of a later
    // join. There is no channel to leave yet.
    if (attempt != _attempt) {
        co_await DropAsync(client, nullptr);
        co_return;
    }
    _localUserData = std::move(localUser);
    for (const ChatMute& mute : _localUserData->Mutes)
        if (mute.Target)
            engine::LogInfo("User Muted: {}", mute.Target->Name);

    const std::vector<ChatChannelRef> channels = co_await client->QueryChannelsAsync(
        {ChatChannelFilter::MembersInclude({userId}), ChatChannelFilter::IdIn({channelId})}, 30, 0);
    if (attempt != _attempt) {
        co_await DropAsync(client, nullptr);
        co_return;
    }
    const auto found =
        std::ranges::find_if(channels, [&](const ChatChannelRef& c) { return c && c->Id() == channelId; });
    // The throw ends as a warning in `BeginLivestreamConnectionAsync`. The client stays in
    // `_client`, where a disconnect or the next join finds it.
    if (found == channels.end())
        throw std::runtime_error("The chat service has no channel " + channelId + " for this user.");
    // Set before the relay is attached, since its handlers pass on only events of `_mainChannel`.
    _mainChannel = *found;
    Relay(_mainChannel);
}

void ChatRepository::Relay(const std::shared_ptr<IChatClient>& client) {
    // The handlers are stored in the client's own events; a shared pointer in them would make the
    // client keep itself alive.
    const std::weak_ptr<IChatClient> from = client;
    client->ConnectedEvent.Add(this, [this, from](std::shared_ptr<ChatLocalUser> user) {
        if (from.lock() == _client)
            ClientConnected.Raise(std::move(user));
    });
    client->ConnectionStateChangedEvent.Add(this,
                                            [this, from](ChatConnectionState previous, ChatConnectionState current) {
                                                // Holding the client for the whole handler keeps it
                                                // valid even if a listener replaces `_client`.
                                                const std::shared_ptr<IChatClient> client = from.lock();
                                                if (!client || client != _client)
                                                    return;
                                                // Comes first, so `ChatLost` is raised before
                                                // listeners hear of the changed state.
                                                OnConnectionChanged(*client, current);
                                                ClientConnectionChanged.Raise(previous, current);
                                            });
}

// Handles only a loss that nobody asked for: a client listed in `_disconnecting` is reported by
// `DisconnectAsync` itself. A client made in attempt 3 that breaks while `_attempt` is 4 raises no
// `ChatLost`.
void ChatRepository::OnConnectionChanged(const IChatClient& client, ChatConnectionState current) {
    if (current != ChatConnectionState::Disconnected ||
        std::ranges::find(_disconnecting, &client) != _disconnecting.end())
        return;
    if (_globalEventService->IsChatConnected())
        _globalEventService->TriggerOnChatDisconnected();
    // Once overtaken, what the join showed is taken down by whatever overtook it, which may already show the next.
    if (_clientAttempt == _attempt)
        ChatLost.Raise();
}

// Listeners subscribe to this class once and need not follow a change of channel. An event added
// here must also be added to the list in `DropAsync`, or its handler stays on the old channel.
void ChatRepository::Relay(const ChatChannelRef& channel) {
    // Only the current channel reaches the view, even if an old one still had something in flight.
    const auto current = [this](const ChatChannelRef& c) { return c && c == _mainChannel; };
    channel->MessageReceivedEvent.Add(this, [this, current](ChatChannelRef c, ChatMessageRef m) {
        if (current(c))
            MessageReceived.Raise(std::move(c), std::move(m));
    });
    channel->MessageDeletedEvent.Add(this, [this, current](ChatChannelRef c, ChatMessageRef m, bool hard) {
        if (current(c))
            MessageDeleted.Raise(std::move(c), std::move(m), hard);
    });
    channel->ReactionAddedEvent.Add(this, [this, current](ChatChannelRef c, ChatMessageRef m, ChatReaction r) {
        if (current(c))
            ReactionAdded.Raise(std::move(c), std::move(m), std::move(r));
    });
    channel->ReactionRemovedEvent.Add(this, [this, current](ChatChannelRef c, ChatMessageRef m, ChatReaction r) {
        if (current(c))
            ReactionRemoved.Raise(std::move(c), std::move(m), std::move(r));
    });
    channel->WatcherAddedEvent.Add(this, [this, current](ChatChannelRef c, std::shared_ptr<ChatUser> u) {
        if (current(c))
            WatcherAdded.Raise(std::move(c), std::move(u));
    });
    channel->WatcherRemovedEvent.Add(this, [this, current](ChatChannelRef c, std::shared_ptr<ChatUser> u) {
        if (current(c))
            WatcherRemoved.Raise(std::move(c), std::move(u));
    });
    channel->MemberAddedEvent.Add(this, [this, current](ChatChannelRef c, ChatMember m) {
        if (current(c))
            MemberAdded.Raise(std::move(c), std::move(m));
    });
    channel->MemberRemovedEvent.Add(this, [this, current](ChatChannelRef c, ChatMember m) {
        if (current(c))
            MemberRemoved.Raise(std::move(c), std::move(m));
    });
}

// Takes both pointers by value, so they last through the awaits although the members have moved
// on. Failures to leave or disconnect are only logged, so that a join waiting for this can go on.
engine::Task<> ChatRepository::DropAsync(std::shared_ptr<IChatClient> client, ChatChannelRef channel) {
    client->ConnectedEvent.RemoveAll(this);
    client->ConnectionStateChangedEvent.RemoveAll(this);
    if (channel) {
        for (engine::EventBase* event : std::initializer_list<engine::EventBase*>{
                 &channel->MessageReceivedEvent, &channel->MessageDeletedEvent, &channel->ReactionAddedEvent,
                 &channel->ReactionRemovedEvent, &channel->WatcherAddedEvent, &channel->WatcherRemovedEvent,
                 &channel->MemberAddedEvent, &channel->MemberRemovedEvent})
            event->RemoveAll(this);
    }
    // A client still connecting stops here too; the join that made it drops it again when its
    // connect returns and finds itself overtaken.
    if (!client->IsConnected())
        co_return;
    if (channel) {
        // Has its own handler, so that a failed leave does not keep the disconnect from being
        // sent.
        try {
            co_await channel->LeaveAsync();
        } catch (const std::exception& error) {
            engine::LogWarning("Leaving the earlier chat channel failed: {}", error.what());
        }
    }
    try {
        co_await client->DisconnectUserAsync();
    } catch (const std::exception& error) {
        engine::LogWarning("Disconnecting the earlier chat client failed: {}", error.what());
    }
}

// Sending

void ChatRepository::SendMessage(std::string messageText) {
    SendMessageAsync(std::move(messageText)).Forget();
}

// Without a channel the exception travels in the task, so it reaches whoever awaits it and not the
// caller of `SendMessage`.
engine::Task<> ChatRepository::SendMessageAsync(std::string messageText) {
    if (!_mainChannel)
        throw std::logic_error("There is no chat channel to send to.");
    co_await _mainChannel->SendNewMessageAsync(std::move(messageText));
}

// Disconnecting

engine::Task<> ChatRepository::DisconnectAsync() {
    // Raised before any early return: a start that still waits for the backend has no client yet
    // and can be stopped only by this.
    ++_attempt;
    // A join under way sees that it was overtaken and drops its own client.
    const std::shared_ptr<IChatClient> client = _client;
    // A client that an earlier disconnect is ending is left to it.
    if (!client || std::ranges::find(_disconnecting, client.get()) != _disconnecting.end())
        co_return;
    const bool isConnecting = client->ConnectionState() == ChatConnectionState::Connecting;
    if (!isConnecting && !client->IsConnected())
        co_return;
    // The disconnect goes out right behind the leave, not after its answer: until the disconnect, the client opens a
    // stream that breaks again, and a connect under way opens one as it is answered, for a visit that has ended.
    const engine::Task<> leave = isConnecting ? engine::Task<>() : LeaveChannelAsync(_mainChannel);
    // While listed, the client's break counts as intended and a second disconnect leaves it alone.
    // The list holds bare addresses, which the local shared pointer keeps valid.
    _disconnecting.push_back(client.get());
    // Needed on success and on failure alike: an address left behind could match a later client,
    // whose loss would then go unreported.
    const auto done = [&] { std::erase(_disconnecting, client.get()); };
    try {
        co_await client->DisconnectUserAsync();
    } catch (...) {
        done();
        throw;
    }
    done();
    // Awaited after `done`, as the client has ended by then and only the answer to the leave is
    // still due.
    co_await leave;
    if (!isConnecting)
        _globalEventService->TriggerOnChatDisconnected();
}

// The channel is held by value, so a later change of `_mainChannel` does not affect the leave.
// Standard exceptions are logged and not passed on, so a failed leave does not stop
// `DisconnectAsync` from telling the rest of the module.
engine::Task<> ChatRepository::LeaveChannelAsync(ChatChannelRef channel) {
    if (!channel)
        co_return;
    try {
        co_await channel->LeaveAsync();
    } catch (const engine::HttpError& error) {
        // A service out of reach, as when the phone is offline at a quit, is a warning; a refusal is an error.
        if (error.Failure() == engine::HttpFailure::Status)
            engine::LogError("Leaving the chat channel failed: {}", error.what());
        else
            engine::LogWarning("Leaving the chat channel failed: {}", error.what());
    } catch (const std::exception& error) {
        engine::LogError("Leaving the chat channel failed: {}", error.what());
    }
}

} // namespace velmora
