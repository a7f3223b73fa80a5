#pragma once

#include "core/ownership/disposable.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "pictures/ui_icon_sprite_data.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// The icon and the place of each of the backpack's subtype tabs. Every task has finished when it is returned, and
/// fails before `Init`. A subtype that is not listed has no icon and the order -1.
class IBackpackSubtypesAssetProvider : public virtual IDisposable {
public:
    using Token = engine::CancellationToken;

    virtual void Init() = 0;
    virtual std::vector<std::string> GetIdsList() const = 0;
    virtual engine::Task<std::shared_ptr<UIIconSpriteData>> GetAssetByIdAsync(std::string id, Token token) = 0;
    virtual engine::Task<SpriteSequencePtr> GetSpriteByIdAsync(std::string id, Token token) = 0;
    virtual engine::Task<int> GetOrderByIdAsync(std::string id, Token token) = 0;
    virtual engine::Task<std::vector<SpriteSequencePtr>> GetSpritesByIdsAsync(std::vector<std::string> ids,
                                                                              Token token) = 0;
};

/// The asset "config/backpack_subtypes".
class BackpackSubtypesAssetProvider final : public AssetsProvider<UIIconSpriteData>,
                                            public IBackpackSubtypesAssetProvider {
public:
    void Init() override { AssetsProvider::Init(); }
    std::vector<std::string> GetIdsList() const override { return AssetsProvider::GetIdsList(); }
    engine::Task<std::shared_ptr<UIIconSpriteData>> GetAssetByIdAsync(std::string id, Token) override;
    engine::Task<SpriteSequencePtr> GetSpriteByIdAsync(std::string id, Token) override;
    engine::Task<int> GetOrderByIdAsync(std::string id, Token) override;
    engine::Task<std::vector<SpriteSequencePtr>> GetSpritesByIdsAsync(std::vector<std::string> ids, Token) override;
    void Dispose() override {}
};

} // namespace velmora
