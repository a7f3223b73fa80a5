/*
 * Each call builds a new client from the stored settings, or else from the host's chat address
 * with default timings.
 */
#include "chat/client/http_chat_client_factory.h"

#include "engine/base/platform.h"

namespace velmora {

std::shared_ptr<IChatClient> HttpChatClientFactory::CreateClient() {
    return std::make_shared<HttpChatClient>(_settings.value_or(ChatClientSettings{.Url = engine::Host().ChatUrl}));
}

} // namespace velmora
