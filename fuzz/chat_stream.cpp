// The chat's event stream. The first bytes say where the network cuts the stream into chunks, the rest is the stream.
// The reader must find the same events however the stream is cut; then the chat client reads the stream from a
// stand-in of the service on loopback, for a channel that it has queried, and its records must stay sound.

#include "chat/client/http_chat_client_factory.h"
#include "engine/net/event_stream.h"
#include "support/fuzz_runtime.h"
#include "support/loopback_server.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <mutex>
#include <set>

namespace velmora {
namespace {

using State = ChatConnectionState;

constexpr const char* Channel = R"({"id": "livestream-room", "createdBy": {"id": "mika", "name": "Mika", "image": ""},
    "members": [{"id": "mika", "name": "Mika", "image": ""}, {"id": "ann", "name": "Ann", "image": ""}],
    "messages": [{"id": "m1", "text": "hi", "user": {"id": "mika", "name": "Mika", "image": ""},
                  "reactionScores": [{"type": "like", "score": 1}], "latestReactions": []}]})";

std::vector<engine::StreamEvent> Read(const std::vector<std::string>& chunks) {
    std::vector<engine::StreamEvent> events;
    engine::EventStreamReader reader;
    for (const std::string& chunk : chunks)
        reader.Feed(chunk, [&](const engine::StreamEvent& event) { events.push_back(event); });
    return events;
}

/// The service for one user and one channel. It holds the stream until it is released, and serves what it holds then.
class ChatStandIn {
public:
    ChatStandIn() {
        _server->Post("/connect", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"user": {"id": "ann", "name": "Ann", "image": ""}, "mutes": [], "cursor": 0})",
                                 "application/json");
        });
        _server->Post("/channels/query", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(R"({"cursor": 0, "channels": [)") + Channel + "]}", "application/json");
        });
        _server->Post("/disconnect", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{}", "application/json");
        });
        _server->Get("/events", [this](const httplib::Request&, httplib::Response& response) {
            _server.HoldUntil(_released);
            std::vector<std::string> chunks;
            {
                const std::lock_guard lock(_mutex);
                chunks = _chunks;
            }
            response.set_chunked_content_provider("text/event-stream",
                                                  [chunks, next = size_t(0)](size_t, httplib::DataSink& sink) mutable {
                                                      if (next == chunks.size())
                                                          sink.done();
                                                      else
                                                          sink.write(chunks[next].data(), chunks[next].size());
                                                      ++next;
                                                      return true;
                                                  });
        });
    }

    std::string Url() { return _server.Url(""); }
    void StopAtExit() {
        fuzz::StopAtExit([this] { _server->stop(); });
    }
    void Serve(std::vector<std::string> chunks) {
        const std::lock_guard lock(_mutex);
        _released = false;
        _chunks = std::move(chunks);
        // The service opens every stream with a comment.
        _chunks.insert(_chunks.begin(), ": open\n\n");
    }
    /// Once the client knows the channel, so that what happens is the same from one run to the next.
    void Release() { _released = true; }

private:
    test::LoopbackServer _server;
    std::atomic<bool> _released = false;
    std::mutex _mutex;
    std::vector<std::string> _chunks;
};

/// Owns the harness's handlers.
struct Listener final : engine::Object {};

template <class T>
T Await(engine::Task<T> task, const char* what) {
    fuzz::StepUntil([&] { return task.IsFinished(); }, what);
    return task.Result();
}

void CheckChannel(const IChatChannel& channel) {
    std::set<std::string> ids;
    for (const ChatMessageRef& message : channel.Messages()) {
        fuzz::Check(message && message->User, "a message is missing or has no sender");
        fuzz::Check(ids.insert(message->Id).second, "the channel holds a message twice");
    }
    std::set<std::string> members;
    for (const ChatMember& member : channel.Members())
        fuzz::Check(member.User && members.insert(member.User->Id).second, "the channel holds a member twice");
}

/// Reads the stream from the stand-in, as a visit does, and ends the connection. What lives for the whole run is never
/// destroyed: libFuzzer leaves through exit(), while the network and the server still run.
void ReadThroughClient(const std::vector<std::string>& chunks) {
    static ChatStandIn& service = *new ChatStandIn;
    static const std::shared_ptr<IChatClient>& client = *new std::shared_ptr<IChatClient>(
        HttpChatClientFactory({.Url = service.Url(), .FirstRetrySeconds = 1000, .LongestRetrySeconds = 1000})
            .CreateClient());
    static int streamsEnded = 0;
    static Listener& forTheRun = *new Listener;
    static bool isFollowed = false;
    if (!isFollowed)
        client->ConnectionStateChangedEvent.Add(&forTheRun, [](State before, State now) {
            streamsEnded += before == State::Connected && now == State::Reconnecting;
        });

    service.Serve(chunks);
    const int before = streamsEnded;
    Await(client->ConnectUserAsync({"key", "ann", "token"}), "the connection");
    const auto channels =
        Await(client->QueryChannelsAsync({ChatChannelFilter::IdIn({"livestream-room"})}, 30, 0), "the query");
    fuzz::Check(channels.size() == 1, "the query lost its channel");
    service.Release();
    const ChatChannelRef& channel = channels.front();
    const Listener forTheStream;
    channel->MessageReceivedEvent.Add(&forTheStream, [&](ChatChannelRef, ChatMessageRef message) {
        fuzz::Check(message && std::ranges::count(channel->Messages(), message) == 1, "a new message is not held");
    });
    fuzz::StepUntil([&] { return streamsEnded > before; }, "the end of the stream");
    CheckChannel(*channel);
    Await(client->DisconnectUserAsync(), "the disconnection");
    fuzz::Check(client->ConnectionState() == State::Disconnected, "the client stays connected");
    if (!std::exchange(isFollowed, true))
        service.StopAtExit();
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    fuzz::StartEngine();
    FuzzedDataProvider input(data, size);
    std::vector<size_t> cuts;
    for (int count = input.ConsumeIntegralInRange(0, 8); count > 0; --count)
        cuts.push_back(input.ConsumeIntegralInRange<size_t>(1, 64));
    const std::string stream = input.ConsumeRemainingBytesAsString();

    std::vector<std::string> chunks;
    size_t at = 0;
    for (size_t i = 0; at < stream.size(); ++i) {
        const size_t length = cuts.empty() ? stream.size() : cuts[i % cuts.size()];
        chunks.push_back(stream.substr(at, length));
        at += length;
    }
    const auto whole = Read({stream}), cut = Read(chunks);
    fuzz::Check(whole.size() == cut.size(), "cutting the stream changed its events");
    for (size_t i = 0; i < whole.size(); ++i)
        fuzz::Check(whole[i].Id == cut[i].Id && whole[i].Type == cut[i].Type && whole[i].Data == cut[i].Data,
                    "cutting the stream changed an event");

    ReadThroughClient(chunks);
    return 0;
}
