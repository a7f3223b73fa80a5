/*
 * Runs the reader function that `IAssetLoader::LoadAsync` picks for its type and turns a standard
 * exception or a cancelled token into null.
 */
#include "core/assets/asset_loader.h"

#include "engine/async/wait.h"
#include "engine/log/log.h"

namespace velmora {

engine::Task<std::shared_ptr<void>> AssetCatalogLoader::ReadAsync(Reader read, std::string id, std::string group,
                                                                  engine::CancellationToken token) {
    co_await engine::Yield();
    try {
        std::shared_ptr<void> asset = read(id);
        // Tested only after the read, so a load cancelled meanwhile drops its finished asset.
        co_return token.IsCanceled() ? nullptr : std::move(asset);
    } catch (const std::exception& error) {
        engine::LogWarning("Error during loading asset. AssetId: {}, AssetGroup: {}, Type: T, ErrorMessage: {}", id,
                           group, error.what());
        co_return nullptr;
    }
}

} // namespace velmora
