#pragma once

#include "chat/client/http_chat_client.h"

#include <optional>

namespace velmora {

/// Makes `HttpChatClient`s for the chat address that the host configured, or for the settings given.
class HttpChatClientFactory final : public IChatClientFactory {
public:
    HttpChatClientFactory() = default;
    explicit HttpChatClientFactory(ChatClientSettings settings) : _settings(std::move(settings)) {}

    std::shared_ptr<IChatClient> CreateClient() override;

private:
    std::optional<ChatClientSettings> _settings;
};

} // namespace velmora
