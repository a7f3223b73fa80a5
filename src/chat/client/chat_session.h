#pragma once

#include "chat/client/chat_client.h"
#include "chat/client/chat_wire.h"
#include "engine/async/task.h"
#include "engine/net/http_message.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// What a connected client and its channels share: where and as whom they speak to the service, and one record for
/// each user, so that a change of name reaches every message. It is closed by the disconnection, after which
/// nothing can be sent through it.
class ChatSession {
public:
    ChatSession(std::string url, ChatCredentials credentials)
        : _url(std::move(url)), _credentials(std::move(credentials)) {}

    const std::string& UserId() const { return _credentials.UserId; }
    bool IsOpen() const { return _isOpen; }
    void Close() { _isOpen = false; }

    /// A request to `path` below the service's address, with the key and the token in its headers.
    engine::HttpRequest Request(engine::HttpMethod method, std::string_view path, std::string json = {}) const;
    /// The user's one record, brought up to date.
    std::shared_ptr<ChatUser> UserOf(const ChatUserDto& user);
    ChatReaction ReactionOf(const ChatReactionDto& reaction);

private:
    std::string _url;
    ChatCredentials _credentials;
    bool _isOpen = true;
    std::map<std::string, std::shared_ptr<ChatUser>, std::less<>> _users;
};

/// Sends the request and answers the reply's body. Fails with `engine::HttpError`, and at once with
/// `std::logic_error` once the session is closed.
engine::Task<std::string> ExchangeAsync(std::shared_ptr<ChatSession> session, engine::HttpMethod method,
                                        std::string path, std::string json = {});

/// A new id for a message, which makes sending it again harmless.
std::string NewMessageId();

} // namespace velmora
