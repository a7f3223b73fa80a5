/*
 * Keeps one connection to the chat service: a POST opens it, a detached routine then reads the
 * event stream, and each user action is a request of its own. The `ChatSession` pointer marks the
 * connection, so the routines that change state after an awaited answer first compare their copy
 * with `_session` and drop the answer of a connection that has ended. Event ids tie the two paths
 * together: the connect reply's cursor says where the stream starts, and a query's cursor tells a
 * channel which events its answer already holds. Events of unknown channels wait in `_unclaimed`
 * until a query brings the channel in.
 */
#include "chat/client/http_chat_client.h"

#include "chat/client/chat_session.h"
#include "chat/client/http_chat_channel.h"
#include "engine/async/wait.h"
#include "engine/base/errors.h"
#include "engine/log/log.h"
#include "engine/net/event_stream.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/serial/fields.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

using engine::HttpMethod;

// Bounds what is kept for channels that no query ever brings in.
constexpr size_t MostUnclaimedEvents = 500;

std::vector<ChatMute> MutesOf(ChatSession& session, const std::vector<ChatUserDto>& users) {
    std::vector<ChatMute> mutes;
    mutes.reserve(users.size());
    for (const ChatUserDto& user : users)
        mutes.push_back({session.UserOf(user)});
    return mutes;
}

/// A refusal of the key or the token, which waiting does not mend.
bool IsRefusal(const engine::HttpError& error) {
    const int status = error.Response().Status;
    // A 503 or a timeout is no refusal, so the stream routine retries after those.
    return error.Failure() == engine::HttpFailure::Status && (status == 401 || status == 403);
}

} // namespace

HttpChatClient::HttpChatClient(ChatClientSettings settings) : _settings(std::move(settings)) {}

// Unlike `Close`, this raises no state change.
HttpChatClient::~HttpChatClient() {
    // The stream's transfer outlives this object's routines unless it is cancelled.
    _stream.Cancel();
    if (_session)
        _session->Close();
}

// Agrees with `Session()`, which lets requests through in these two states but not while
// connecting.
bool HttpChatClient::IsConnected() const {
    return _state == ChatConnectionState::Connected || _state == ChatConnectionState::Reconnecting;
}

engine::Task<std::shared_ptr<ChatLocalUser>> HttpChatClient::ConnectUserAsync(ChatCredentials credentials) {
    if (_session)
        throw std::logic_error("The chat client is connected already");
    const auto session = std::make_shared<ChatSession>(_settings.Url, std::move(credentials));
    // Set before the first wait, so that a second call made meanwhile throws instead of opening
    // another connection.
    _session = session;
    SetState(ChatConnectionState::Connecting);
    ChatConnectReplyDto reply;
    try {
        // Thrown inside the `try`, so that a missing address also ends in `Close` and the state
        // does not stay at `Connecting`.
        if (_settings.Url.empty())
            throw engine::HttpError(engine::HttpFailure::InvalidRequest, "No chat address is configured");
        reply = engine::ReadJson<ChatConnectReplyDto>(co_await ExchangeAsync(session, HttpMethod::Post, "connect"));
    } catch (...) {
        // `Close` raises a state change, and its handler may let go of the last outside reference
        // to this client.
        const auto self = weak_from_this().lock();
        // A disconnection during the exchange, perhaps followed by a new connection, has replaced
        // the session; that newer one must not be closed for this failure.
        if (_session == session)
            Close();
        throw;
    }
    if (_session != session)
        throw engine::OperationCanceled();

    _localUser =
        std::make_shared<ChatLocalUser>(ChatLocalUser{session->UserOf(reply.User), MutesOf(*session, reply.Mutes)});
    // Must precede the stream routine, whose first request sends it as `Last-Event-ID`.
    _lastEventId = reply.Cursor;
    // `Close` cancels the source, so each connection needs a fresh one.
    _stream = {};
    RunStreamAsync(session, _stream.Token()).Forget();
    // Holds the client through both events and the final read of `_localUser`.
    const auto self = weak_from_this().lock();
    SetState(ChatConnectionState::Connected);
    ConnectedEvent.RaiseGuarded(_localUser);
    co_return _localUser;
}

engine::Task<std::vector<ChatChannelRef>> HttpChatClient::QueryChannelsAsync(std::vector<ChatChannelFilter> filters,
                                                                             int limit, int offset) {
    const std::shared_ptr<ChatSession> session = Session();
    ChatQueryDto query{.Limit = limit, .Offset = offset};
    for (ChatChannelFilter& filter : filters)
        query.Filters.push_back({filter.Of == ChatChannelFilter::Field::Members ? "members" : "id", filter.AnyOf});
    const auto reply = engine::ReadJson<ChatQueryReplyDto>(
        co_await ExchangeAsync(session, HttpMethod::Post, "channels/query", engine::WriteJson(query)));
    if (_session != session)
        throw std::logic_error("The chat client was disconnected during the query");

    std::vector<ChatChannelRef> channels;
    for (const ChatChannelDto& found : reply.Channels) {
        // Inserts an empty pointer for an unknown id; the reference lets the new channel be stored
        // in place.
        std::shared_ptr<HttpChatChannel>& channel = _channels[found.Id];
        const bool isNew = !channel;
        if (isNew)
            channel = std::make_shared<HttpChatChannel>(session, found.Id);
        // The reset comes before the replay because it sets the limit for it: with a cursor of 40,
        // a waiting event 39 is skipped as already held and 41 is applied.
        channel->Reset(found, reply.Cursor);
        if (isNew)
            Replay(*channel);
        channels.push_back(channel);
    }
    co_return channels;
}

engine::Task<> HttpChatClient::DisconnectUserAsync() {
    if (!_session)
        co_return;
    // `Close` empties the member, and the farewell request is still built from this copy.
    const std::shared_ptr<ChatSession> session = _session;
    const auto self = weak_from_this().lock();
    Close();
    // Only the service's list of watchers depends on this: the connection has ended here whatever it answers.
    try {
        co_await engine::SendHttp(session->Request(HttpMethod::Post, "disconnect"));
    } catch (const engine::HttpError& error) {
        engine::LogWarning("The chat service was not told of the disconnection: {}", error.what());
    }
}

engine::Task<> HttpChatClient::MuteUserAsync(std::string userId) {
    return ChangeMutesAsync(HttpMethod::Post, "mutes", engine::WriteJson(ChatTargetDto{std::move(userId)}));
}

engine::Task<> HttpChatClient::UnmuteUserAsync(std::string userId) {
    // Here the id is part of the path, so a slash in it must not split the segment; the other
    // requests carry it in their JSON.
    return ChangeMutesAsync(HttpMethod::Delete, "mutes/" + engine::EncodePathSegment(userId), {});
}

engine::Task<> HttpChatClient::FlagUserAsync(std::string userId) {
    co_await ExchangeAsync(Session(), HttpMethod::Post, "flags", engine::WriteJson(ChatTargetDto{std::move(userId)}));
}

engine::Task<> HttpChatClient::ChangeMutesAsync(HttpMethod method, std::string path, std::string json) {
    const std::shared_ptr<ChatSession> session = Session();
    const auto reply =
        engine::ReadJson<ChatMutesReplyDto>(co_await ExchangeAsync(session, method, std::move(path), std::move(json)));
    // The reply's list replaces the old one whole. It goes into the same object that
    // `ConnectUserAsync` returned, so its holders see the change.
    if (_session == session)
        _localUser->Mutes = MutesOf(*session, reply.Mutes);
}

engine::Task<> HttpChatClient::RunStreamAsync(std::shared_ptr<ChatSession> session, engine::CancellationToken token) {
    float wait = _settings.FirstRetrySeconds;
    bool lossReported = false;
    while (true) {
        engine::HttpRequest request = session->Request(HttpMethod::Get, "events");
        request.Headers.emplace_back("Accept", "text/event-stream");
        // Read anew in every round, so a reopened stream goes on from the latest event handled.
        request.Headers.emplace_back("Last-Event-ID", std::to_string(_lastEventId));
        // The stream is meant to stay open, so only silence is limited.
        request.Timeout = {};
        request.StallTimeout = _settings.StallTimeout;
        // A new reader for each attempt, so that half an event from a broken stream is not joined
        // to the next one's data.
        engine::EventStreamReader reader;
        // `onData` shortens the wait before an overflow can show. If it was 4 seconds, data sets
        // it to 0.5, the overflow puts back 4, and the round after waits 8.
        const float waitBefore = wait;
        const auto onData = [&](std::string_view data) {
            // The service opens every stream with a comment, so this is as soon as the stream works.
            wait = _settings.FirstRetrySeconds;
            lossReported = false;
            const auto self = weak_from_this().lock();
            SetState(ChatConnectionState::Connected);
            reader.Feed(data, [&](const engine::StreamEvent& event) {
                // One piece of data may hold several events, and a handler of the first may
                // disconnect; the rest are then dropped.
                if (!token.IsCanceled())
                    OnStreamEvent(event);
            });
        };
        std::string reason = "The service ended the stream";
        try {
            co_await engine::StreamHttp(std::move(request), onData, token);
        } catch (const engine::HttpError& error) {
            if (IsRefusal(error)) {
                engine::LogError("The chat service refused the connection: {}", error.what());
                Close();
                co_return;
            }
            reason = error.what();
        } catch (const engine::EventStreamOverflow& error) {
            // Asked for again, the service sends the same event again: wait longer each time, as if it never opened.
            wait = waitBefore;
            reason = error.what();
        }
        // Logs the first loss only, until data arrives again and clears the flag.
        if (!std::exchange(lossReported, true))
            engine::LogWarning("The chat connection was lost, and is being made again: {}", reason);
        SetState(ChatConnectionState::Reconnecting);
        // The token goes to the transfer and to this wait, so that `Close` reaches the routine in
        // either.
        co_await engine::DelayUnscaled(wait, token);
        // With the default settings the waits are 0.5, 1, 2, 4, 8 and then 15 seconds.
        wait = std::min(wait * 2, _settings.LongestRetrySeconds);
    }
}

void HttpChatClient::OnStreamEvent(const engine::StreamEvent& event) {
    uint64_t id = 0;
    // The whole id must be a decimal number: "12a" stops before its end, and an empty id is an
    // error.
    const auto [end, error] = std::from_chars(event.Id.data(), event.Id.data() + event.Id.size(), id);
    if (error != std::errc() || end != event.Id.data() + event.Id.size()) {
        engine::LogWarning("A chat event without a valid id was skipped");
        return;
    }
    // The stream goes on after the last event that it delivered, so this only guards against a confused server.
    if (id <= _lastEventId)
        return;
    // Moved on before the data is parsed, so that an unreadable event is skipped for good and not
    // asked for again after a reconnection.
    _lastEventId = id;
    ChatEventDto data;
    try {
        data = engine::ReadJson<ChatEventDto>(event.Data);
    } catch (const engine::JsonError& failure) {
        engine::LogWarning("A chat event could not be read: {}", failure.what());
        return;
    }
    const auto found = _channels.find(data.Channel);
    if (found == _channels.end()) {
        _unclaimed.emplace_back(id, event.Type, std::move(data));
        // The oldest event gives way first.
        if (_unclaimed.size() > MostUnclaimedEvents)
            _unclaimed.pop_front();
        return;
    }
    // A handler may disconnect, which clears the map; this copy keeps the channel alive until
    // `Apply` returns.
    const std::shared_ptr<HttpChatChannel> channel = found->second;
    channel->Apply(id, event.Type, data);
}

void HttpChatClient::Replay(HttpChatChannel& channel) {
    std::deque<std::tuple<uint64_t, std::string, ChatEventDto>> others;
    // Walks the events in the order of their arrival, and those kept for other channels stay in
    // that order.
    for (auto& [id, type, data] : std::exchange(_unclaimed, {})) {
        if (data.Channel == channel.Id())
            channel.Apply(id, type, data);
        else
            others.emplace_back(id, std::move(type), std::move(data));
    }
    _unclaimed = std::move(others);
}

void HttpChatClient::Close() {
    _stream.Cancel();
    if (_session)
        _session->Close();
    _session = nullptr;
    _channels.clear();
    _unclaimed.clear();
    // Raised last, when the session is already gone, so a handler may connect again at once.
    // `_localUser` and `_lastEventId` keep their values until the next successful connection sets
    // them.
    SetState(ChatConnectionState::Disconnected);
}

// Repeating a state raises nothing, which lets the stream routine report `Connected` with every
// piece of data.
void HttpChatClient::SetState(ChatConnectionState state) {
    if (_state == state)
        return;
    // Changed before the event, so that handlers which ask for the state get the new one.
    const ChatConnectionState previous = std::exchange(_state, state);
    ConnectionStateChangedEvent.RaiseGuarded(previous, state);
}

// The reference is to the member, which `Close` empties; a routine that needs the session after a
// wait takes a copy first.
const std::shared_ptr<ChatSession>& HttpChatClient::Session() const {
    if (!_session || _state == ChatConnectionState::Connecting)
        throw std::logic_error("The chat client is not connected");
    return _session;
}

} // namespace velmora
