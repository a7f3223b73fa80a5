/*
 * Runs chat clients made by HttpChatClientFactory against a test backend and, in the last test,
 * against a small loopback server that sends a malformed stream. Join takes a player through
 * grant, connection and query, then Follow subscribes handlers that write what the client raises
 * into that player's Visitor. Tests act through one visitor, step frames until the lists hold what
 * is expected, and compare whole lists, so that a lost, doubled or reordered event shows. Events
 * arrive some frames after the call that caused them, hence the StepUntil or Settle before most
 * comparisons.
 */
#include "chat/client/http_chat_client_factory.h"
#include "engine/base/errors.h"
#include "engine/net/event_stream.h"
#include "engine/net/http.h"
#include "engine/serial/fields.h"
#include "sandbox/backend/credentials.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/test_backend.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>

namespace velmora {
namespace {

using engine::HttpError;
using engine::HttpFailure;
using State = ChatConnectionState;
using Texts = std::vector<std::string>;

// ReadJson fills this from the backend's reply to the channel request; Describe ties the JSON
// names to the members.
struct ChannelGrantDto {
    std::string Token, ChannelId;

    void Describe(engine::Fields& f) { f("token", Token)("channelId", ChannelId); }
};

/// One player in the gallery's chat, with what their client raised.
struct Visitor {
    // Token is kept beyond the connection, because tests use it again for raw HTTP requests, for
    // connecting once more and for searching the log.
    std::string Id, Token;
    std::shared_ptr<IChatClient> Client;
    std::shared_ptr<ChatLocalUser> Me;
    ChatChannelRef Channel;
    // Received holds message texts and Events holds formatted lines. Tests match those lines in
    // full, so a change of wording in Follow must be made in the expectations too.
    Texts Received, Events;
    // The new state of each change, in order; the old one is dropped.
    std::vector<State> States;
};

// Keeps the order in which the message holds its scores, so expectations pin that order too:
// "love=1,lol=1" has love first, as it was sent first, although lol sorts before it.
std::string ScoresOf(const ChatMessage& message) {
    std::string scores;
    for (const auto& [type, score] : message.ReactionScores)
        scores += fmt::format("{}{}={}", scores.empty() ? "" : ",", type, score);
    return scores;
}

// An empty list gives an empty string, which is why some expected events end in "own " with a
// trailing space.
std::string TypesOf(const std::vector<ChatReaction>& reactions) {
    std::string types;
    for (const ChatReaction& reaction : reactions)
        types += (types.empty() ? "" : ",") + reaction.Type;
    return types;
}

Texts TextsOf(const std::vector<ChatMessageRef>& messages) {
    Texts texts;
    for (const ChatMessageRef& message : messages)
        texts.push_back(message->Text);
    return texts;
}

class HttpChatClientTest : public EngineTest {
protected:
    // The short retry times keep the tests that lose a connection quick. The factory is a
    // temporary that is gone when this returns, so the client has to work without it.
    std::shared_ptr<IChatClient> NewClient(std::string url) {
        return HttpChatClientFactory({.Url = std::move(url), .FirstRetrySeconds = 0.1f, .LongestRetrySeconds = 0.4f})
            .CreateClient();
    }

    /// What the module does for a visit: asks the backend for the channel, connects and queries.
    Visitor& Join(const std::string& userId) {
        // The Authorization header added below decides who asks; the body names the same room for
        // everyone, so all visitors meet in one channel.
        engine::HttpRequest request{.Url = Backend.Url() + "/friends/api/channel?channelWithToken=true",
                                    .Method = engine::HttpMethod::Post,
                                    .ContentType = "application/json",
                                    .Body = R"({"id": "room", "type": "livestream"})"};
        request.Headers.emplace_back("Authorization", "Bearer " + Backend.Token(userId));
        const auto grant = engine::ReadJson<ChannelGrantDto>(Await(engine::SendHttp(request)).Body);
        // Overwritten by each Join, for tests that build service URLs themselves.
        ChannelId = grant.ChannelId;

        // Each Visitor has its own allocation because handlers and tests hold references to it:
        // Visitors may grow and move its pointers, but the Visitor itself stays where it is.
        Visitor& visitor = *Visitors.emplace_back(std::make_unique<Visitor>());
        visitor.Id = userId;
        visitor.Token = grant.Token;
        visitor.Client = NewClient(Backend.ChatUrl());
        // Added before connecting, or the change to Connecting would be missed.
        visitor.Client->ConnectionStateChangedEvent.Add(
            this, [&visitor](State, State now) { visitor.States.push_back(now); });
        visitor.Me = Await(visitor.Client->ConnectUserAsync({Backend.ChatKey(), userId, grant.Token}));
        const auto channels = Await(visitor.Client->QueryChannelsAsync(
            {ChatChannelFilter::MembersInclude({userId}), ChatChannelFilter::IdIn({grant.ChannelId})}, 30, 0));
        // EXPECT_EQ lets the function go on, so at() is what stops an empty result, by throwing
        // instead of reading past the end.
        EXPECT_EQ(channels.size(), 1u);
        visitor.Channel = channels.at(0);
        // Comes after the query, so history and the visitor's own joining are not in Received or
        // Events; history is found in Channel->Messages() alone.
        Follow(visitor);
        return visitor;
    }

    /// Records each event with what the records held when it was raised.
    void Follow(Visitor& visitor) {
        IChatChannel& channel = *visitor.Channel;
        channel.MessageReceivedEvent.Add(
            this, [&visitor](ChatChannelRef, ChatMessageRef message) { visitor.Received.push_back(message->Text); });
        // held counts this very record in the channel's list at the time of the event: 1 after a
        // soft deletion, which keeps it, and 0 after a hard one.
        channel.MessageDeletedEvent.Add(this, [&visitor](ChatChannelRef in, ChatMessageRef message, bool hard) {
            visitor.Events.push_back(fmt::format("deleted {} hard={} held={}", message->Id, hard,
                                                 std::ranges::count(in->Messages(), message)));
        });
        // Takes the verb and returns the handler for it. The handler outlives this lambda, which
        // works because it copies the pointer to a string literal and refers to the Visitor
        // itself, not to a local.
        const auto onReaction = [&visitor](const char* what) {
            return [&visitor, what](ChatChannelRef, ChatMessageRef message, ChatReaction reaction) {
                visitor.Events.push_back(fmt::format("{} {} by {}: {} own {}", what, reaction.Type, reaction.User->Id,
                                                     ScoresOf(*message), TypesOf(message->OwnReactions)));
            };
        };
        channel.ReactionAddedEvent.Add(this, onReaction("added"));
        channel.ReactionRemovedEvent.Add(this, onReaction("removed"));
        // The member count is read while the event is raised, so "joined Bob of 2" also proves
        // that the list was updated first.
        const auto onMember = [&visitor](const char* what) {
            return [&visitor, what](ChatChannelRef in, ChatMember member) {
                visitor.Events.push_back(fmt::format("{} {} of {}", what, member.User->Name, in->Members().size()));
            };
        };
        channel.MemberAddedEvent.Add(this, onMember("joined"));
        channel.MemberRemovedEvent.Add(this, onMember("left"));
        // Watchers are recorded by id and members by name, so one arrival of bob gives "joined Bob
        // of 2" and "watching bob".
        channel.WatcherAddedEvent.Add(this, [&visitor](ChatChannelRef, std::shared_ptr<ChatUser> user) {
            visitor.Events.push_back("watching " + user->Id);
        });
        channel.WatcherRemovedEvent.Add(this, [&visitor](ChatChannelRef, std::shared_ptr<ChatUser> user) {
            visitor.Events.push_back("gone " + user->Id);
        });
    }

    bool Has(const Visitor& visitor, const std::string& event) const {
        return std::ranges::count(visitor.Events, event) > 0;
    }

    /// Every event of the stream up to a message that `to` sends now has reached `from`.
    void Settle(Visitor& from, Visitor& to, const std::string& text) {
        // Works because the stream keeps its order: once this text arrives, whatever was sent
        // before it has arrived too. The text must be new to `from`, as an earlier equal one would
        // end the wait at once. Nothing is promised for `to`, whose own copy may still be on its
        // way.
        Await(to.Channel->SendNewMessageAsync(text));
        StepUntil([&] { return std::ranges::count(from.Received, text) > 0; });
    }

    // Awaits the task and hands back its HttpError for inspection. Success ends in the logic_error
    // below, and an exception of another type passes through, so either fails the test.
    template <class T>
    HttpError FailureOf(engine::Task<T> task) {
        try {
            Await(std::move(task));
        } catch (const HttpError& error) {
            return error;
        }
        throw std::logic_error("The task did not fail with an HttpError");
    }

    // Declared before Visitors, and so destroyed after them: the fixture lets go of its clients
    // while the backend still exists. The gallery belongs to ann, which is why bob, too, sees Ann
    // as the channel's creator.
    test::TestBackend Backend{test::Seed()
                                  .Player("ann", R"({"shortName": "Ann", "avatarUrl": "{backend}/pictures/ann.png"})")
                                  .Player("bob", R"({"shortName": "Bob"})")
                                  .Gallery("ann", R"({"id": "room"})")};
    std::vector<std::unique_ptr<Visitor>> Visitors;
    std::string ChannelId;
};

TEST_F(HttpChatClientTest, VisitorsChatAndEachMessageArrivesOnce) {
    Visitor& ann = Join("ann");
    EXPECT_EQ(ann.Me->User->Name, "Ann");
    EXPECT_EQ(ann.States, (std::vector{State::Connecting, State::Connected}));
    EXPECT_TRUE(ann.Client->IsConnected());

    Visitor& bob = Join("bob");
    // ASSERT, since the next line dereferences the creator.
    ASSERT_TRUE(bob.Channel->CreatedBy());
    EXPECT_EQ(bob.Channel->CreatedBy()->Name, "Ann");
    EXPECT_EQ(bob.Channel->Members().size(), 2u);
    StepUntil([&] { return Has(ann, "joined Bob of 2") && Has(ann, "watching bob"); });

    // Markup, text outside ASCII with a right-to-left part, and a line break must all come through
    // unchanged.
    const Texts texts = {"<b>x</b>", "👟 スニーカー مرحبا", "line\nbreak"};
    for (const std::string& text : texts) {
        const ChatMessageRef sent = Await(ann.Channel->SendNewMessageAsync(text));
        // The awaited message is already the last one in the channel, as the same object and not
        // an equal copy. Its return through the stream must then not add a second one, which the
        // comparisons with `all` check.
        EXPECT_EQ(ann.Channel->Messages().back(), sent);
        EXPECT_EQ(sent->User, ann.Me->User);
    }
    Settle(ann, bob, "done");
    // Settle waited for ann alone; bob's list is complete with the three texts and his own "done".
    StepUntil([&] { return bob.Received.size() == 4; });
    const Texts all = {texts[0], texts[1], texts[2], "done"};
    EXPECT_EQ(ann.Received, all);
    EXPECT_EQ(bob.Received, all);
    EXPECT_EQ(TextsOf(bob.Channel->Messages()), all);
    EXPECT_EQ(bob.Channel->Messages().front()->User->ImageUrl, Backend.PictureUrl("ann.png"));

    // Leaving ends the membership but not the connection.
    Await(bob.Channel->LeaveAsync());
    StepUntil([&] { return Has(ann, "left Bob of 1"); });
    EXPECT_TRUE(bob.Client->IsConnected());

    // A later visitor finds the history.
    Visitor& again = Join("bob");
    EXPECT_EQ(TextsOf(again.Channel->Messages()), all);
}

TEST_F(HttpChatClientTest, ALaterVisitorIsHandedTheLatestThousandMessagesOldestFirst) {
    const Visitor& ann = Join("ann");
    // Straight to the service on one connection, as frames would only slow a thousand sends down.
    httplib::Client service(Backend.Url());
    const httplib::Headers headers{
        {"X-Chat-Key", Backend.ChatKey()}, {"X-Chat-User", "ann"}, {"Authorization", "Bearer " + ann.Token}};
    // Texts run from 0 to 1001. Of these 1002 the latest 1000 are 2 to 1001, so index 0 holds "2",
    // index 500 holds "502" and index 999 holds "1001".
    for (int i = 0; i < 1002; ++i) {
        const auto sent = service.Post(fmt::format("/chat/channels/{}/messages", ChannelId), headers,
                                       fmt::format(R"({{"id": "m{}", "text": "{}"}})", i, i), "application/json");
        // The result is empty when no response came, so it is tested before its status is read.
        ASSERT_TRUE(sent && sent->status == 201) << i;
    }

    const Texts history = TextsOf(Join("bob").Channel->Messages());
    ASSERT_EQ(history.size(), 1000u);
    EXPECT_EQ(history.front(), "2");
    EXPECT_EQ(history[500], "502");
    EXPECT_EQ(history.back(), "1001");
}

TEST_F(HttpChatClientTest, ReactionsAddUpAndAreCurrentWhenTheyAreRaised) {
    Visitor& ann = Join("ann");
    Visitor& bob = Join("bob");
    const ChatMessageRef message = Await(ann.Channel->SendNewMessageAsync("fresh kicks"));

    Await(bob.Channel->SendReactionAsync(message->Id, "love", 1));
    Await(ann.Channel->SendReactionAsync(message->Id, "lol", 1));
    Await(ann.Channel->SendReactionAsync(message->Id, "love", 1));
    // ann has five events, as bob's joining and watching come before the three reactions; bob, who
    // was followed only after he joined, has the three.
    StepUntil([&] { return ann.Events.size() >= 5 && bob.Events.size() >= 3; });
    // Scores count everybody's reactions, while "own" lists those of the visitor whose client
    // raised the event. Bob's love leaves ann's own list empty; her later love raises the score to
    // 2 and makes her list "lol,love", in the order she sent them.
    EXPECT_EQ(ann.Events,
              (Texts{"joined Bob of 2", "watching bob", "added love by bob: love=1 own ",
                     "added lol by ann: love=1,lol=1 own lol", "added love by ann: love=2,lol=1 own lol,love"}));
    EXPECT_EQ(bob.Events, (Texts{"added love by bob: love=1 own love", "added lol by ann: love=1,lol=1 own love",
                                 "added love by ann: love=2,lol=1 own love"}));
    // The object returned by the send is the one that events update, with the newest reaction
    // last.
    EXPECT_EQ(message->LatestReactions.back().User, ann.Me->User);
    EXPECT_EQ(message->LatestReactions.size(), 3u);

    // Removes ann's love alone: the score falls from 2 to 1 because bob's remains. Deleting it
    // again finds nothing and gives 404.
    Await(ann.Channel->DeleteReactionAsync(message->Id, "love"));
    StepUntil([&] { return ann.Events.size() == 6; });
    EXPECT_EQ(ann.Events.back(), "removed love by ann: love=1,lol=1 own lol");
    EXPECT_EQ(FailureOf(ann.Channel->DeleteReactionAsync(message->Id, "love")).Response().Status, 404);

    // The query of a later visit holds each one's own reactions.
    Visitor& later = Join("bob");
    EXPECT_EQ(TypesOf(later.Channel->Messages().back()->OwnReactions), "love");
    EXPECT_EQ(ScoresOf(*later.Channel->Messages().back()), "love=1,lol=1");
}

TEST_F(HttpChatClientTest, ARestartedServiceLosesAndDoublesNoMessage) {
    Visitor& ann = Join("ann");
    Visitor& bob = Join("bob");
    Settle(ann, bob, "before");

    Backend.Stop();
    StepUntil([&] { return ann.Client->ConnectionState() == State::Reconnecting; });
    // IsConnected stays true while reconnecting, so it does not mean that the service can be
    // reached; ConnectionState tells the two apart.
    EXPECT_TRUE(ann.Client->IsConnected());
    // Nothing waits for the service: a request fails at once, and frames go on.
    EXPECT_EQ(FailureOf(bob.Channel->SendNewMessageAsync("unsent")).Failure(), HttpFailure::Connection);
    Step(30);

    Backend.Restart();
    // These may be stored before ann's stream is back, in which case she has to catch up on them
    // after reconnecting.
    for (const char* text : {"after 1", "after 2", "after 3"})
        Await(bob.Channel->SendNewMessageAsync(text));
    // Both conditions are needed: the four texts show that nothing was missed, and the state that
    // the retries are over.
    StepUntil([&] { return ann.Received.size() == 4 && ann.Client->ConnectionState() == State::Connected; });
    Settle(ann, bob, "last");
    StepUntil([&] { return bob.Received.size() == 5; });

    const Texts all = {"before", "after 1", "after 2", "after 3", "last"};
    EXPECT_EQ(ann.Received, all);
    EXPECT_EQ(bob.Received, all);
    EXPECT_EQ(TextsOf(ann.Channel->Messages()), all);
    // However many attempts the outage took, it shows as a single Reconnecting.
    EXPECT_EQ(ann.States, (std::vector{State::Connecting, State::Connected, State::Reconnecting, State::Connected}));
    EXPECT_TRUE(Log.Contains("The chat connection was lost"));
    // Neither the chat key nor a visitor's token may appear in any line logged during the test,
    // those about the lost connection included.
    for (const std::string& line : Log.Lines()) {
        for (const std::string& secret : {Backend.ChatKey(), ann.Token, bob.Token})
            EXPECT_EQ(line.find(secret), line.npos) << line;
    }
}

TEST_F(HttpChatClientTest, AStoredMessageWhoseReplyWasLostArrivesOnceForEach) {
    Visitor& ann = Join("ann");
    Visitor& bob = Join("bob");
    // The service stores it, and the connection ends in the middle of the reply: the sender hears of a failure.
    Backend.On("/messages").Once().Cut();
    EXPECT_THROW(Await(bob.Channel->SendNewMessageAsync("cut short")), HttpError);
    // It comes back through the stream, to the sender too.
    StepUntil([&] { return !ann.Received.empty() && !bob.Received.empty(); });
    Settle(ann, bob, "after");
    StepUntil([&] { return bob.Received.size() == 2; });

    const Texts both = {"cut short", "after"};
    EXPECT_EQ(ann.Received, both);
    EXPECT_EQ(bob.Received, both);
    EXPECT_EQ(TextsOf(bob.Channel->Messages()), both);
}

TEST_F(HttpChatClientTest, MutesAreKeptByTheServiceAndFlagsReachIt) {
    Visitor& ann = Join("ann");
    Join("bob");
    Await(ann.Client->MuteUserAsync("bob"));
    // The local user handed out on connecting is updated in place, so Me needs no new query.
    ASSERT_EQ(ann.Me->Mutes.size(), 1u);
    EXPECT_EQ(ann.Me->Mutes[0].Target->Name, "Bob");
    // A second client for ann starts with the mute, which shows that it came from the service and
    // not from the first client's memory.
    EXPECT_EQ(Join("ann").Me->Mutes.size(), 1u);

    Await(ann.Client->UnmuteUserAsync("bob"));
    EXPECT_TRUE(ann.Me->Mutes.empty());
    Await(ann.Client->FlagUserAsync("bob"));
    EXPECT_EQ(Backend.Count("POST /chat/flags"), 1);

    // A refused request leaves both the list of mutes and the connection as they were.
    EXPECT_EQ(FailureOf(ann.Client->MuteUserAsync("ann")).Response().Status, 400);
    EXPECT_EQ(FailureOf(ann.Client->FlagUserAsync("nobody")).Response().Status, 404);
    EXPECT_TRUE(ann.Me->Mutes.empty());
    EXPECT_TRUE(ann.Client->IsConnected());
}

TEST_F(HttpChatClientTest, DeletionsReachTheWatchers) {
    Visitor& ann = Join("ann");
    Visitor& bob = Join("bob");
    const ChatMessageRef soft = Await(ann.Channel->SendNewMessageAsync("soft"));
    const ChatMessageRef hard = Await(ann.Channel->SendNewMessageAsync("hard"));
    // Makes sure that bob holds both messages before they are deleted.
    Settle(bob, ann, "kept");
    // The deletions go to the service directly; the query string alone makes the second one hard.
    for (const auto& [message, query] : {std::pair{soft, ""}, std::pair{hard, "?hard=true"}}) {
        engine::HttpRequest request{
            .Url = fmt::format("{}/channels/{}/messages/{}{}", Backend.ChatUrl(), ChannelId, message->Id, query),
            .Method = engine::HttpMethod::Delete};
        request.Headers = {
            {"X-Chat-Key", Backend.ChatKey()}, {"X-Chat-User", "ann"}, {"Authorization", "Bearer " + ann.Token}};
        Await(engine::SendHttp(request));
    }
    // The hard deletion is sent second, so once its event has arrived the soft one's must be there
    // as well, and the next line can check without waiting.
    StepUntil([&] { return Has(bob, "deleted " + hard->Id + " hard=true held=0"); });
    EXPECT_TRUE(Has(bob, "deleted " + soft->Id + " hard=false held=1"));
    // A soft deletion keeps the message's place and empties its text; a hard one removes the
    // message.
    EXPECT_EQ(TextsOf(bob.Channel->Messages()), (Texts{"", "kept"}));
}

TEST_F(HttpChatClientTest, AFailedConnectionLeavesItDisconnected) {
    const std::string token = Backend.Keys().ChannelToken("ann", "livestream-room");
    // Status is 0 where no HTTP response came at all. The third case pairs ann's token with bob's
    // id, and the last relies on nothing listening on its port.
    const struct {
        const char* Case;
        std::string Url;
        ChatCredentials Credentials;
        HttpFailure Failure;
        int Status;
    } cases[] = {
        {"no address", "", {Backend.ChatKey(), "ann", token}, HttpFailure::InvalidRequest, 0},
        {"wrong key", Backend.ChatUrl(), {"guess", "ann", token}, HttpFailure::Status, 401},
        {"another's token", Backend.ChatUrl(), {Backend.ChatKey(), "bob", token}, HttpFailure::Status, 401},
        {"no service", "http://127.0.0.1:1/chat", {Backend.ChatKey(), "ann", token}, HttpFailure::Connection, 0},
    };
    Join("ann");
    for (const auto& [name, url, credentials, failure, status] : cases) {
        const auto client = NewClient(url);
        std::vector<State> states;
        client->ConnectionStateChangedEvent.Add(this, [&](State, State now) { states.push_back(now); });
        const HttpError error = FailureOf(client->ConnectUserAsync(credentials));
        EXPECT_EQ(error.Failure(), failure) << name;
        EXPECT_EQ(error.Response().Status, status) << name;
        // A first connection that fails ends in Disconnected and not in Reconnecting: retries are
        // for connections that once stood.
        EXPECT_EQ(states, (std::vector{State::Connecting, State::Disconnected})) << name;
        // Use without a connection is a logic_error, not an HttpError, so callers can tell misuse
        // from a failed request.
        EXPECT_THROW(Await(client->QueryChannelsAsync({}, 30, 0)), std::logic_error) << name;
    }
}

TEST_F(HttpChatClientTest, DisconnectingEndsTheConnectionEvenWithoutTheService) {
    Visitor& ann = Join("ann");
    Visitor& bob = Join("bob");
    Await(ann.Client->DisconnectUserAsync());
    EXPECT_EQ(ann.States.back(), State::Disconnected);
    EXPECT_FALSE(ann.Client->IsConnected());
    EXPECT_THROW(Await(ann.Channel->SendNewMessageAsync("late")), std::logic_error);
    StepUntil([&] { return Has(bob, "gone ann"); });

    Backend.Stop();
    // With the service stopped, the disconnection still completes and the failed notice to the
    // service is merely logged.
    Await(bob.Client->DisconnectUserAsync());
    EXPECT_EQ(bob.Client->ConnectionState(), State::Disconnected);
    EXPECT_TRUE(Log.Contains("The chat service was not told of the disconnection"));
    // Transfers may take some frames to wind down after the disconnection, so the count is waited
    // for.
    StepUntil([] { return engine::LiveTransferCount() == 0; });

    // The same client connects again.
    Backend.Restart();
    EXPECT_EQ(Await(ann.Client->ConnectUserAsync({Backend.ChatKey(), "ann", ann.Token}))->User->Id, "ann");
}

TEST_F(HttpChatClientTest, AStreamLineThatNeverEndsDropsTheConnectionAndItIsMadeAgain) {
    // The first stream opens and then sends one line, larger than any event may be, without its end; the next only
    // opens.
    std::atomic<int> streams = 0;
    const std::atomic<bool> never = false;
    test::LoopbackServer service;
    service->Post("/connect", [](const httplib::Request&, httplib::Response& out) {
        out.set_content(R"({"user": {"id": "ann", "name": "Ann", "image": ""}, "mutes": [], "cursor": 0})",
                        "application/json");
    });
    service->Post("/disconnect",
                  [](const httplib::Request&, httplib::Response& out) { out.set_content("{}", "application/json"); });
    service->Get("/events", [&](const httplib::Request&, httplib::Response& out) {
        // Decided once per request and captured by value: the provider runs after this handler has
        // returned, when the local is gone.
        const bool endless = ++streams == 1;
        out.set_chunked_content_provider("text/event-stream", [&, endless](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                // A line that starts with a colon is a comment in an event stream, so it opens the
                // stream without raising an event. The "data: " after it starts the line that is
                // left without an end.
                const std::string_view start = endless ? ": open\n\ndata: " : ": open\n\n";
                return sink.write(start.data(), start.size());
            }
            // Four times the bound, so that a client without one waits in vain, rather than fills the memory.
            if (!endless || offset > 4 * engine::EventStreamReader::DefaultMaxEventBytes) {
                service.HoldUntil(never);
                return false;
            }
            const std::string part(size_t{64} * 1024, 'x');
            return sink.write(part.data(), part.size());
        });
    });
    const auto client = NewClient(service.Url(""));
    std::vector<State> states;
    client->ConnectionStateChangedEvent.Add(this, [&](State, State now) { states.push_back(now); });

    Await(client->ConnectUserAsync({"key", "ann", "token"}));
    // The state alone would not do, as it is Connected before the first stream is dropped as well;
    // the second stream shows that the connection was made again.
    StepUntil([&] { return streams == 2 && client->ConnectionState() == State::Connected; });
    EXPECT_EQ(states, (std::vector{State::Connecting, State::Connected, State::Reconnecting, State::Connected}));
    EXPECT_TRUE(Log.Contains(fmt::format("The chat connection was lost, and is being made again: An event of the "
                                         "stream holds more than {} bytes",
                                         engine::EventStreamReader::DefaultMaxEventBytes)));
    // Awaited while `states` still exists, since the handler writes to it and it is destroyed
    // before the client.
    Await(client->DisconnectUserAsync());
}

} // namespace
} // namespace velmora
