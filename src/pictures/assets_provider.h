#pragma once

#include "engine/base/errors.h"
#include "engine/base/ordered_map.h"
#include "engine/serial/fields.h"
#include "engine/text/utf8.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class IAssetEntity {
public:
    virtual ~IAssetEntity() = default;

    virtual const std::string& Id() const = 0;
};

/// An entry that is authored inside its provider's list.
class AssetEntity : public IAssetEntity {
public:
    const std::string& Id() const override { return _id; }

    void Describe(engine::Fields& f) { f("_id", _id); }

protected:
    std::string _id;
};

/// An entry that is an asset of its own, which a provider's list names by its key.
class ScriptableAssetEntity : public AssetEntity {};

/// An authored list of entries that are looked up by id. Until `Init` has run, looking up throws.
template <std::derived_from<IAssetEntity> T>
class AssetsProvider {
public:
    /// Of two entries with one id, the later counts.
    void Init() {
        _assetsById.emplace();
        for (const std::shared_ptr<T>& asset : assets)
            if (asset)
                (*_assetsById)[asset->Id()] = asset;
    }

    /// Null for a blank or unknown id.
    std::shared_ptr<T> GetAssetById(const std::string& id) const {
        const std::shared_ptr<T>* asset = engine::IsBlank(id) ? nullptr : AssetsById().Find(id);
        return asset ? *asset : nullptr;
    }

    std::vector<std::string> GetIdsList() const {
        std::vector<std::string> ids;
        for (const auto& [id, asset] : AssetsById())
            ids.push_back(id);
        return ids;
    }

    void Describe(engine::Fields& f) { f("assets", assets); }

protected:
    std::vector<std::shared_ptr<T>> assets;

private:
    using Map = engine::OrderedMap<std::string, std::shared_ptr<T>>;

    const Map& AssetsById() const {
        if (!_assetsById)
            throw engine::InvalidOperation("The assets provider has not been initialised.");
        return *_assetsById;
    }

    std::optional<Map> _assetsById;
};

} // namespace velmora
