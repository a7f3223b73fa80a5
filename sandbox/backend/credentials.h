#pragma once

#include "database.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::sandbox {

/// Makes and checks every token and key. None is stored: each is a signature by the secret of the data folder.
class Credentials {
public:
    /// Makes `secretFile` when it is missing.
    Credentials(Database& database, const std::filesystem::path& secretFile);

    std::string UserToken(const std::string& userId) const;
    /// The user to whom a bearer token belongs, while it is valid.
    std::optional<std::string> UserOf(const std::string& token) const;
    /// Ends the validity of the user's token; `UserToken` then answers a new one.
    void Expire(const std::string& userId);

    std::string ChatKey() const;
    std::string ChannelToken(const std::string& userId, const std::string& channelId) const;
    /// Ends the validity of the user's chat tokens, as a chat service does when it shuts a user out; `ChannelToken`
    /// then answers new ones. Open streams see it when they next wake (`Server::RevokeChatTokens` wakes them).
    void RevokeChannelTokens(const std::string& userId);

    std::string SignInKey() const;
    std::string Password(const std::string& userId) const;

    /// Compares in constant time.
    static bool Match(std::string_view given, std::string_view expected);

private:
    std::string Sign(std::initializer_list<std::string_view> claims) const;

    Database& _database;
    std::array<unsigned char, 32> _secret{};
};

/// A new id that cannot be guessed.
std::string RandomId();

} // namespace velmora::sandbox
