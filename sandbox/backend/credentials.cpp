/*
 * Derives every token and key by signing a list of claims with one secret, so checking one means
 * making it again and comparing. Tokens that can be ended include a count of database rows among
 * their claims; adding a row changes the count and with it the token. The secret is read from its
 * file or made at the start, and losing it ends all that was handed out.
 */
#include "credentials.h"

#include "files.h"

#include <sodium.h>

#include <span>

namespace velmora::sandbox {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The function also writes a closing null, hence the size plus one; it lands on the null that
    // the string already keeps.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

Credentials::Credentials(Database& database, const std::filesystem::path& secretFile) : _database(database) {
    if (sodium_init() < 0)
        throw std::runtime_error("Cannot start libsodium");
    // A file of any size but 32 bytes counts as missing and is replaced by a new secret.
    if (const auto stored = ReadFile(secretFile); stored && stored->size() == _secret.size()) {
        std::copy(stored->begin(), stored->end(), _secret.begin());
    } else {
        randombytes_buf(_secret.data(), _secret.size());
        WritePrivateFile(secretFile, std::string(_secret.begin(), _secret.end()));
    }
    _database.Run("CREATE TABLE IF NOT EXISTS token_expiries (user TEXT)");
    _database.Run("CREATE TABLE IF NOT EXISTS channel_token_revocations (user TEXT)");
}

std::string Credentials::UserToken(const std::string& userId) const {
    // The number of times the user was expired: 0 at first, 1 after one `Expire`. Deleting rows
    // would bring old tokens back to life.
    const auto generation = _database.Run("SELECT count(*) FROM token_expiries WHERE user = ?", {userId})[0][0];
    const std::span id(reinterpret_cast<const unsigned char*>(userId.data()), userId.size());
    return Hex(id) + "." + Sign({"user", userId, generation});
}

std::optional<std::string> Credentials::UserOf(const std::string& token) const {
    std::string userId(token.size() / 2, '\0');
    size_t length = 0;
    const char* end = nullptr;
    // Decoding stops at the ".", so the id comes from the token itself: "6162." gives "ab". It
    // proves nothing until the whole token has been made again and compared.
    sodium_hex2bin(reinterpret_cast<unsigned char*>(userId.data()), userId.size(), token.c_str(), token.size(), nullptr,
                   &length, &end);
    userId.resize(length);
    return Match(token, UserToken(userId)) ? std::optional(userId) : std::nullopt;
}

void Credentials::Expire(const std::string& userId) {
    _database.Run("INSERT INTO token_expiries VALUES (?)", {userId});
}

std::string Credentials::ChatKey() const {
    return Sign({"chat key"});
}

std::string Credentials::ChannelToken(const std::string& userId, const std::string& channelId) const {
    const auto generation =
        _database.Run("SELECT count(*) FROM channel_token_revocations WHERE user = ?", {userId})[0][0];
    return Sign({"channel", userId, channelId, generation});
}

void Credentials::RevokeChannelTokens(const std::string& userId) {
    _database.Run("INSERT INTO channel_token_revocations VALUES (?)", {userId});
}

std::string Credentials::SignInKey() const {
    return Sign({"sign-in key"});
}

std::string Credentials::Password(const std::string& userId) const {
    return Sign({"password", userId});
}

bool Credentials::Match(std::string_view given, std::string_view expected) {
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

std::string Credentials::Sign(std::initializer_list<std::string_view> claims) const {
    // With their lengths in front, no two lists of claims give the same message.
    std::string message;
    // {"ab", "c"} becomes "2:ab1:c" and {"a", "bc"} becomes "1:a2:bc"; merely joined, both would
    // be "abc". The first claim names the kind, which keeps a password from doubling as a token.
    for (const std::string_view claim : claims)
        message.append(std::to_string(claim.size())).append(":").append(claim);
    std::array<unsigned char, crypto_auth_BYTES> signature{};
    crypto_auth(signature.data(), reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                _secret.data());
    // Half of the 32 bytes are kept, which gives 32 hex digits.
    return Hex(std::span(signature).first(16));
}

std::string RandomId() {
    std::array<unsigned char, 12> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

} // namespace velmora::sandbox
