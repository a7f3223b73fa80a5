#pragma once

#include "backend/token_dto.h"

namespace velmora {
struct ApiConfig;
}

/// Keeps the development sign-in's token in a file that is encrypted with the host's key.
namespace velmora::TokenHelper {

void Init(const ApiConfig& config);
/// A new record when there is no file. Throws for one that cannot be read, decrypted or decoded.
TokenResultDto TryGetCachedToken();
/// Throws when it cannot write, also when the host has no key.
void StoreTokenLocally(const TokenResultDto& tokenDto);

} // namespace velmora::TokenHelper
