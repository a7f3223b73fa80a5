/*
 * Stores one token record as JSON in a protected file and reads it back. Init must come first,
 * since the other functions use the path it sets.
 */
#include "backend/token_helper.h"

#include "backend/api_config.h"
#include "engine/base/global.h"
#include "engine/files/files.h"
#include "engine/files/protected_file.h"
#include "model/gallery_utility.h"

namespace velmora::TokenHelper {
namespace {

struct TokenFile {
    std::filesystem::path Path;
};

std::filesystem::path& TokenPath() {
    // Returned by reference so that Init can assign it.
    return engine::Global<TokenFile>().Path;
}

} // namespace

void Init(const ApiConfig& config) {
    TokenPath() = std::filesystem::path(GalleryUtility::PersistentDataPath()) / config.TokenPath;
}

TokenResultDto TryGetCachedToken() {
    if (!engine::FileExists(TokenPath()))
        return {};
    return engine::ReadJson<TokenResultDto>(engine::ReadProtectedFile(TokenPath()));
}

void StoreTokenLocally(const TokenResultDto& tokenDto) {
    // The folder may not exist yet on a first run.
    engine::CreateFolder(TokenPath().parent_path());
    engine::ReplaceProtectedFile(TokenPath(), engine::WriteJson(tokenDto));
}

} // namespace velmora::TokenHelper
