/*
 * Runs the chat service of a test backend and talks to it over real HTTP, so status codes, bodies
 * and the event stream are checked as a client meets them. The fixture puts ann and bob into
 * channels through the backend's friends route, and `Ask` then sends chat requests with a key,
 * user and token that fit together. Tests that need a borrowed or outdated token call `Fetch` with
 * headers of their own. The stream is read on a second thread, which reports its first bytes
 * through a promise before the test goes on.
 */
#include "sandbox/backend/credentials.h"
#include "support/test_backend.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <future>

namespace velmora::test {
namespace {

using Json = nlohmann::json;

// Status stays 0 when the transfer itself failed, which no HTTP status can be mistaken for.
struct Answer {
    long Status = 0;
    Json Body;
};

/// A client that shares nothing with the module's own.
Answer Fetch(const std::string& method, const std::string& url, const std::vector<std::string>& headers,
             const std::string& body) {
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    curl_slist* list = curl_slist_append(nullptr, "Content-Type: application/json");
    for (const std::string& header : headers)
        list = curl_slist_append(list, header.c_str());
    std::string text;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // An empty proxy string switches proxies off, even one set in the environment, so requests go
    // straight to the service.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    // curl keeps just the pointer to the body, which is enough because `body` outlives the
    // transfer. These options alone would make the request a POST; the custom verb above keeps a
    // DELETE a DELETE.
    if (method != "GET") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &text);
    // The plus turns the lambda into a plain function pointer, which a variadic call needs.
    // Returning another number of bytes than was given would make curl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* into) {
            static_cast<std::string*>(into)->append(data, size);
            return size;
        });
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // curl reads the header list during the transfer, so it must not be freed earlier.
    curl_slist_free_all(list);
    // With exceptions off, text that is not JSON gives a discarded value instead of throwing.
    return {status, Json::parse(text, nullptr, false)};
}

/// Reads `GET events` until the service ends it, telling `opened` at its first bytes. Gives up after 30 s.
std::string Stream(const std::string& url, const std::vector<std::string>& headers, std::promise<void>& opened) {
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    curl_slist* list = nullptr;
    for (const std::string& header : headers)
        list = curl_slist_append(list, header.c_str());
    // The callback gets a single pointer, so the text and the promise travel together.
    struct Read {
        std::string Text;
        std::promise<void>* Opened;
    } read{{}, &opened};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &read);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* into) {
            auto& read = *static_cast<Read*>(into);
            // Setting a promise twice throws, so it is set only while no text has arrived yet.
            if (read.Text.empty())
                read.Opened->set_value();
            read.Text.append(data, size);
            return size;
        });
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(list);
    // A stream that ended without a byte still has to release the waiting test, which would hang
    // otherwise.
    if (read.Text.empty())
        opened.set_value();
    return result == CURLE_OK ? read.Text : "failed: " + std::string(curl_easy_strerror(result));
}

class ChatService : public testing::Test {
protected:
    ChatService() {
        // Both users join room but only bob joins den, so ann is a stranger there. `Backend` is
        // declared below, yet it is built before this body runs.
        for (const char* user : {"ann", "bob"}) {
            Fetch("POST", Backend.Url() + "/friends/api/channel", {"Authorization: Bearer " + Backend.Token(user)},
                  R"({"id": "room", "type": "livestream"})");
        }
        Fetch("POST", Backend.Url() + "/friends/api/channel", {"Authorization: Bearer " + Backend.Token("bob")},
              R"({"id": "den", "type": "livestream"})");
    }

    // The user header and the token name the same user, while the path may name another channel
    // than the token does. An empty key means the backend's own, so a wrong key has to be
    // non-empty.
    Answer Ask(const std::string& method, const std::string& path, const std::string& body = "{}",
               const std::string& user = "ann", const std::string& channel = "livestream-room", std::string key = {}) {
        if (key.empty())
            key = Backend.ChatKey();
        return Fetch(method, Backend.ChatUrl() + "/" + path,
                     {"X-Chat-Key: " + key, "X-Chat-User: " + user,
                      "Authorization: Bearer " + Backend.Keys().ChannelToken(user, channel)},
                     body);
    }

    TestBackend Backend{
        Seed().Player("ann").Player("bob").Gallery("ann", R"({"id": "room"})").Gallery("bob", R"({"id": "den"})")};
};

TEST_F(ChatService, RefusesWhomItDoesNotKnowAndWhatItCannotRead) {
    const std::string message = "channels/livestream-room/messages";
    ASSERT_EQ(Ask("POST", message, R"({"id": "m1", "text": "hi"})").Status, 201);
    // Fields left out at the end of a row take these defaults: ann, a token for room and the right
    // key. A row such as the 409 one changes just the user: bob sends the id m1 that ann has used.
    const struct {
        long Status;
        std::string Method, Path, Body = "{}", User = "ann", Channel = "livestream-room", Key = {};
    } cases[] = {
        {401, "POST", "connect", "{}", "ann", "livestream-room", "guess"},
        {401, "POST", "connect", "{}", "", "livestream-room"},
        {401, "POST", "connect", "{}", "ann", "livestream-nowhere"},
        {401, "GET", "events?after=0", "", "ann", "livestream-nowhere"},
        {403, "POST", "channels/livestream-den/messages", R"({"id": "m2", "text": "hi"})", "bob", "livestream-room"},
        {400, "POST", message, R"({"id": "m2", "text": ""})"},
        {400, "POST", message, R"({"id": "m2", "text": ")" + std::string(4001, 'a') + R"("})"},
        {400, "POST", message, R"({"id": "../m2", "text": "hi"})"},
        {400, "POST", message, "{"},
        {409, "POST", message, R"({"id": "m1", "text": "hi"})", "bob"},
        {404, "POST", message + "/none/reactions", R"({"type": "love"})"},
        {400, "POST", message + "/m1/reactions", R"({"type": "lo ve"})"},
        {400, "POST", message + "/m1/reactions", R"({"type": "love", "score": 0})"},
        {403, "DELETE", message + "/m1", "", "bob"},
        {400, "POST", "channels/query", R"({"filters": [{"field": "name", "anyOf": ["x"]}], "limit": 30})"},
        {400, "POST", "channels/query", R"({"filters": [], "limit": 0})"},
        {400, "POST", "mutes", R"({"targetId": "ann"})"},
        {404, "POST", "flags", R"({"targetId": "nobody"})"},
        {400, "GET", "events?after=x", ""},
    };
    for (const auto& [status, method, path, body, user, channel, key] : cases) {
        const Answer answer = Ask(method, path, body, user, channel, key);
        EXPECT_EQ(answer.Status, status) << method << " " << path << " as " << user;
        EXPECT_TRUE(answer.Body["error"].is_string()) << method << " " << path;
    }
    // A token is good for the user it was given to alone.
    const Answer borrowed = Fetch("POST", Backend.ChatUrl() + "/connect",
                                  {"X-Chat-Key: " + Backend.ChatKey(), "X-Chat-User: bob",
                                   "Authorization: Bearer " + Backend.Keys().ChannelToken("ann", "livestream-room")},
                                  "{}");
    EXPECT_EQ(borrowed.Status, 401);
    // Nothing of that changed the channel; repeating a message that arrived is harmless.
    EXPECT_EQ(Ask("POST", message, R"({"id": "m1", "text": "hi"})").Status, 200);
    // One message without reactions shows that the repeat, bob's reuse of m1, his refused delete
    // and the refused reactions left nothing behind.
    const Json found = Ask("POST", "channels/query", R"({"filters": [], "limit": 30})").Body;
    EXPECT_EQ(found["channels"][0]["messages"].size(), 1u);
    EXPECT_TRUE(found["channels"][0]["messages"][0]["reactionScores"].empty());
}

TEST_F(ChatService, AQueryFindsOnlyTheTokensChannel) {
    const auto ids = [this](const std::string& filters, const std::string& user, const std::string& channel) {
        std::vector<std::string> found;
        const Answer answer =
            Ask("POST", "channels/query", R"({"limit": 30, "filters": )" + filters + "}", user, channel);
        for (const Json& one : answer.Body["channels"])
            found.push_back(one["id"]);
        return found;
    };
    using Ids = std::vector<std::string>;
    // The filter names both channels, yet only the token's own may come back: room for ann, den
    // for bob.
    const std::string both = R"([{"field": "id", "anyOf": ["livestream-room", "livestream-den"]}])";
    EXPECT_EQ(ids(both, "ann", "livestream-room"), Ids{"livestream-room"});
    EXPECT_EQ(ids(both, "bob", "livestream-den"), Ids{"livestream-den"});
    EXPECT_EQ(ids(R"([{"field": "members", "anyOf": ["ann"]}])", "bob", "livestream-den"), Ids{});
    // One hit inside `anyOf` is enough: nobody is no member, but bob is.
    EXPECT_EQ(
        ids(R"([{"field": "members", "anyOf": ["nobody", "bob"]}, {"field": "id", "anyOf": ["livestream-room"]}])",
            "ann", "livestream-room"),
        Ids{"livestream-room"});
}

TEST_F(ChatService, AUserShutOutLosesTheOpenStreamAndTheTokensUntilTheyAskAgain) {
    const std::string token = Backend.Keys().ChannelToken("ann", "livestream-room");
    const std::vector<std::string> asAnn{"X-Chat-Key: " + Backend.ChatKey(), "X-Chat-User: ann",
                                         "Authorization: Bearer " + token, "Last-Event-ID: 0"};
    std::promise<void> opened;
    // `stream` is declared after `opened` and `asAnn`, so it is destroyed first, and a future from
    // std::async then waits for its thread. The lambda's references therefore stay valid even if a
    // failure ends the test early.
    std::future<std::string> stream =
        std::async(std::launch::async, [&] { return Stream(Backend.ChatUrl() + "/events", asAnn, opened); });
    // Without this wait the tokens could be revoked before the stream is open, and the request
    // would be refused instead of an open stream being ended.
    opened.get_future().wait();
    Backend.RevokeChatTokens("ann");
    // Ended by the service, not by the time-out.
    EXPECT_EQ(stream.get(), ": open\n\n");

    EXPECT_EQ(Fetch("POST", Backend.ChatUrl() + "/connect", asAnn, "{}").Status, 401);
    EXPECT_EQ(Fetch("GET", Backend.ChatUrl() + "/events?after=0", asAnn, "").Status, 401);
    EXPECT_EQ(Ask("POST", "connect", "{}", "bob").Status, 200) << "another user was shut out too";
    // The backend hands out a token that is good again.
    const Answer granted =
        Fetch("POST", Backend.Url() + "/friends/api/channel", {"Authorization: Bearer " + Backend.Token("ann")},
              R"({"id": "room", "type": "livestream"})");
    ASSERT_EQ(granted.Status, 200);
    EXPECT_NE(granted.Body["token"], token);
    EXPECT_EQ(Ask("POST", "connect").Status, 200);
}

} // namespace
} // namespace velmora::test
