/*
 * Parses a message, masks the secrets in the tree and writes the tree back as JSON; whatever is no
 * JSON object is reduced to its byte count.
 */
#include "bridge/loggable_text.h"

#include "engine/serial/json.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

// Kept in lower case, since keys and texts are lowered before they are compared with these.
constexpr std::array<std::string_view, 2> SecretKeys{"token", "streamapikey"};
constexpr const char* Mask = "***";

bool IsSecretKey(const std::string& key) {
    return std::find(SecretKeys.begin(), SecretKeys.end(), engine::ToLowerAscii(key)) != SecretKeys.end();
}

/// A host that encodes its payload twice sends the secrets inside a text.
bool QuotesSecretKey(const std::string& text) {
    // A text such as {"Token":"x"} has a brace and a key, so it is masked; "my token" has no brace
    // and stays readable.
    const std::string lower = engine::ToLowerAscii(text);
    return lower.find('{') != lower.npos &&
           std::any_of(SecretKeys.begin(), SecretKeys.end(), [&](auto key) { return lower.find(key) != lower.npos; });
}

void MaskSecrets(engine::Json& json) {
    if (json.IsObject()) {
        for (auto& [key, value] : json.Members()) {
            // The whole value goes, even an object or an array. A null stays, so the log shows
            // that none was sent.
            if (IsSecretKey(key) && !value.IsNull())
                value = Mask;
            else
                MaskSecrets(value);
        }
    } else if (json.IsArray()) {
        for (engine::Json& item : json.Items())
            MaskSecrets(item);
    } else if (json.IsText() && QuotesSecretKey(json.AsText())) {
        json = Mask;
    }
}

} // namespace

std::string LoggableText(std::string_view message) {
    try {
        if (engine::Json json = engine::Json::Parse(message); json.IsObject()) {
            MaskSecrets(json);
            return json.Write();
        }
    } catch (const engine::JsonError&) {
        // Whoever reads the message reports this.
    }
    return "(" + std::to_string(message.size()) + " bytes that are no JSON object)";
}

} // namespace velmora
