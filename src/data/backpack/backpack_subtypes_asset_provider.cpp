/*
 * Answers icon and order questions about an entry through one lookup, the inherited
 * `GetAssetById`; a list of ids is worked off one by one through the single-icon lookup.
 */
#include "data/backpack/backpack_subtypes_asset_provider.h"

namespace velmora {

engine::Task<std::shared_ptr<UIIconSpriteData>> BackpackSubtypesAssetProvider::GetAssetByIdAsync(std::string id,
                                                                                                 Token) {
    co_return GetAssetById(id);
}

engine::Task<SpriteSequencePtr> BackpackSubtypesAssetProvider::GetSpriteByIdAsync(std::string id, Token) {
    const auto entry = GetAssetById(id);
    co_return entry ? entry->Icon() : nullptr;
}

engine::Task<int> BackpackSubtypesAssetProvider::GetOrderByIdAsync(std::string id, Token) {
    const auto entry = GetAssetById(id);
    co_return entry ? entry->Order : -1;
}

engine::Task<std::vector<SpriteSequencePtr>>
BackpackSubtypesAssetProvider::GetSpritesByIdsAsync(std::vector<std::string> ids, Token token) {
    std::vector<SpriteSequencePtr> icons;
    icons.reserve(ids.size());
    // One icon is pushed per id, null for an id that is not listed, so `icons[i]` belongs to
    // `ids[i]` and a repeated id gives its icon twice.
    for (const std::string& id : ids)
        icons.push_back(co_await GetSpriteByIdAsync(id, token));
    co_return icons;
}

} // namespace velmora
