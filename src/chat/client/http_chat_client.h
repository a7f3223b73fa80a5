#pragma once

#include "chat/client/chat_client.h"
#include "chat/client/chat_wire.h"
#include "engine/async/cancellation.h"
#include "engine/base/object.h"
#include "engine/net/http_message.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace velmora {

class ChatSession;
class HttpChatChannel;
namespace engine {
struct StreamEvent;
}

struct ChatClientSettings {
    /// The service's address; with none, every connection fails.
    std::string Url;
    /// The first wait before a reconnection, doubled after each failed one up to the longest.
    float FirstRetrySeconds = 0.5f, LongestRetrySeconds = 15;
    /// How long the stream may stay silent; the service sends a comment well within it.
    std::chrono::seconds StallTimeout{30};
};

/// The chat client over HTTP: requests for what the user does, and one server-sent event stream for what happens in
/// the channels that it watches (docs/chat.md). It must be owned by a `shared_ptr`.
///
/// Once connected it stays so until `DisconnectUserAsync`: a lost stream is opened again after a growing wait, and
/// goes on after the last event that it delivered, so that nothing is missed or delivered twice. Meanwhile the state
/// is `Reconnecting`, and requests fail as they come. Only a refusal of the key or the token ends the connection.
class HttpChatClient final : public IChatClient,
                             public engine::Object,
                             public std::enable_shared_from_this<HttpChatClient> {
public:
    explicit HttpChatClient(ChatClientSettings settings);
    ~HttpChatClient() override;

    /// Also while reconnecting.
    bool IsConnected() const override;
    ChatConnectionState ConnectionState() const override { return _state; }

    engine::Task<std::shared_ptr<ChatLocalUser>> ConnectUserAsync(ChatCredentials credentials) override;
    engine::Task<std::vector<ChatChannelRef>> QueryChannelsAsync(std::vector<ChatChannelFilter> filters, int limit,
                                                                 int offset) override;
    /// Ends the connection here at once; the service is told afterwards, and a failure of that is only logged.
    engine::Task<> DisconnectUserAsync() override;

    engine::Task<> MuteUserAsync(std::string userId) override;
    engine::Task<> UnmuteUserAsync(std::string userId) override;
    engine::Task<> FlagUserAsync(std::string userId) override;

private:
    engine::Task<> RunStreamAsync(std::shared_ptr<ChatSession> session, engine::CancellationToken token);
    void OnStreamEvent(const engine::StreamEvent& event);
    /// Gives the channel the events that arrived for it before its query answered.
    void Replay(HttpChatChannel& channel);
    engine::Task<> ChangeMutesAsync(engine::HttpMethod method, std::string path, std::string json);
    /// Ends the connection here: the stream stops and nothing more is sent.
    void Close();
    void SetState(ChatConnectionState state);
    /// Throws unless connected.
    const std::shared_ptr<ChatSession>& Session() const;

    ChatClientSettings _settings;
    ChatConnectionState _state = ChatConnectionState::Disconnected;
    std::shared_ptr<ChatSession> _session;
    std::shared_ptr<ChatLocalUser> _localUser;
    std::map<std::string, std::shared_ptr<HttpChatChannel>, std::less<>> _channels;
    /// The id of the last event that the stream delivered.
    uint64_t _lastEventId = 0;
    /// Recent events of channels that are not yet watched here: a query's answer may come after the stream's first
    /// events of its channels.
    std::deque<std::tuple<uint64_t, std::string, ChatEventDto>> _unclaimed;
    engine::CancellationSource _stream;
};

} // namespace velmora
