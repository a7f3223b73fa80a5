/*
 * Encrypts a text with libsodium under a key derived from the host's and passes the result to
 * ReplaceFile; reading goes the other way. Both functions build the Key first, so without one no
 * file is touched.
 */
#include "engine/files/protected_file.h"

#include "engine/base/bytes.h"
#include "engine/base/platform.h"
#include "engine/files/files.h"

#include <sodium.h>

// The file is a random nonce followed by a secret box.

namespace velmora::engine {
namespace {

// The nonce takes 24 bytes and the authentication tag 16, so a text of 10 bytes makes a file of
// 50.
constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES, Overhead = NonceSize + crypto_secretbox_MACBYTES;

/// The host's key, whatever its length, hashed to the size that the cipher takes. Wiped after use.
struct Key {
    Key(const std::string& action, const std::filesystem::path& path) {
        if (sodium_init() < 0)
            throw FileError(action, path, "encryption is not available");
        std::vector<uint8_t> hostKey = Host().ProtectedStorageKey();
        if (hostKey.empty())
            throw FileError(action, path, "the host has no key for protected storage");
        crypto_generichash(Bytes, sizeof Bytes, hostKey.data(), hostKey.size(), nullptr, 0);
        sodium_memzero(hostKey.data(), hostKey.size());
    }
    Key(const Key&) = delete;
    ~Key() { sodium_memzero(Bytes, sizeof Bytes); }

    uint8_t Bytes[crypto_secretbox_KEYBYTES];
};

} // namespace

void ReplaceProtectedFile(const std::filesystem::path& path, std::string_view text) {
    const Key key("write", path);
    std::vector<uint8_t> file(Overhead + text.size());
    // A nonce must not repeat under the same key, so each write draws a new one. It is stored
    // unencrypted because reading needs it.
    randombytes_buf(file.data(), NonceSize);
    crypto_secretbox_easy(file.data() + NonceSize, AsBytes(text).data(), text.size(), file.data(), key.Bytes);
    ReplaceFile(path, file);
}

std::string ReadProtectedFile(const std::filesystem::path& path) {
    const Key key("read", path);
    const std::vector<uint8_t> file = ReadFile(path);
    // In a shorter file the subtraction below would wrap around. A file of exactly this size holds
    // an empty text.
    if (file.size() >= Overhead) {
        std::string text(file.size() - Overhead, '\0');
        if (crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(text.data()), file.data() + NonceSize,
                                       file.size() - NonceSize, file.data(), key.Bytes) == 0)
            return text;
    }
    throw FileError("read", path, "it is damaged, or was written with another key");
}

} // namespace velmora::engine
