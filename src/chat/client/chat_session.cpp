/*
 * Builds the authenticated requests of a chat session, keeps its shared user records and sends
 * what its holders ask for. A call enters through `ExchangeAsync`, which checks that the session
 * is open, lets `Request` assemble address, headers and body, and hands back the reply's body
 * unparsed. Users found in replies and events pass through `UserOf`.
 */
#include "chat/client/chat_session.h"

#include "engine/net/http.h"
#include "engine/net/url.h"

#include <fmt/format.h>

#include <random>

namespace velmora {
namespace {

constexpr auto RequestTimeout = std::chrono::seconds(20);

} // namespace

engine::HttpRequest ChatSession::Request(engine::HttpMethod method, std::string_view path, std::string json) const {
    engine::HttpRequest request{.Url = engine::JoinUrl(_url, path), .Method = method, .Timeout = RequestTimeout};
    request.Headers.emplace_back("X-Chat-Key", _credentials.ApiKey);
    request.Headers.emplace_back("X-Chat-User", _credentials.UserId);
    request.Headers.emplace_back("Authorization", "Bearer " + _credentials.UserToken);
    if (method == engine::HttpMethod::Post || method == engine::HttpMethod::Put) {
        request.ContentType = "application/json";
        request.Body = json.empty() ? "{}" : std::move(json);
    }
    return request;
}

std::shared_ptr<ChatUser> ChatSession::UserOf(const ChatUserDto& user) {
    // A new id gets a null entry here, filled below. A known record is overwritten in place, so
    // that whoever holds the pointer sees the new name.
    std::shared_ptr<ChatUser>& known = _users[user.Id];
    if (!known)
        known = std::make_shared<ChatUser>();
    *known = {user.Id, user.Name.empty() ? user.Id : user.Name, user.Image};
    return known;
}

ChatReaction ChatSession::ReactionOf(const ChatReactionDto& reaction) {
    return {reaction.Type, reaction.Score, UserOf(reaction.User)};
}

engine::Task<std::string> ExchangeAsync(std::shared_ptr<ChatSession> session, engine::HttpMethod method,
                                        std::string path, std::string json) {
    // Checked only before sending: a request already under way when the session closes still
    // returns its reply.
    if (!session->IsOpen())
        throw std::logic_error("The chat client is not connected");
    const engine::HttpResponse response = co_await engine::SendHttp(session->Request(method, path, std::move(json)));
    co_return response.Body;
}

std::string NewMessageId() {
    static thread_local std::mt19937_64 random{std::random_device()()};
    return fmt::format("{:016x}{:016x}", random(), random());
}

} // namespace velmora
